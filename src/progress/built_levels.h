#pragma once
// Which levels are designed. A level still being built is a "coming soon"
// card in its scene (a ComingSoon behaviour); the content says which, so a
// level counts as built the moment its scene is.
#include <string>

bool levelIsBuilt(int level);
// The level number of a level scene name ("Level12" -> 12); 0 for other names.
int levelNumberOf(const std::string& sceneName);
