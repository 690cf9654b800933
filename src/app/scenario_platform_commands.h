#pragma once
// The commands of `ravelbrook sim` that go through the engine's platform
// layers as a player would: press, move, release, tap, key, click and aim,
// all in reference-canvas pixels (origin top left) through the real pointer
// path; and those that script the SDK stand-ins: ads (the outcomes of the
// next loads and shows) and push (a message from a sender).
namespace rb {

class GameHost;
class ScenarioRunner;

void addPlatformScenarioCommands(GameHost& host, ScenarioRunner& runner);

}  // namespace rb
