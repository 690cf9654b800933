#pragma once
// Questions the page's tests ask the running game, one line each, answered
// with one JSON object. Nothing here changes the game: the tests play it only
// through the browser's own touch events.
//
//   scene                  {"scene": "Level1"}
//   field FIELD            {"value": ...}            a reflected field, as sim names it
//   pref NAME              {"value": 3}              a store key (absent: 0)
//   active TARGET          {"value": true}           active in the hierarchy
//   button TARGET          {"x": .., "y": ..}        the centre of an active button
//   aim ANGLE STRENGTH     {"start": [x, y], "end": [x, y]}   the drag of sim's aim
//   saved                  {"saves": 2, "saving": false, "lasting": true}   copies made
//                          to the browser's storage, one under way, whether it keeps them
//
// Points are in page (CSS) pixels from the canvas's top left; a question that
// names nothing answers {"error": "..."}.
#include <string>

namespace rb {

class BrowserGame;

std::string answerProbe(BrowserGame& game, const std::string& question);

}  // namespace rb
