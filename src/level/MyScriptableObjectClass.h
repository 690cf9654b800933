#pragma once
// The level table: a data asset with one row per build index (row 0 belongs
// to the main menu and is unused).
#include <string>
#include <vector>

#include "level/LevelData.h"
#include "platform/core/component_types.h"

class MyScriptableObjectClass : public rb::Asset {
public:
    const char* typeName() const override { return "MyScriptableObjectClass"; }
    void reflect(rb::Fields& f) override;

    std::string objectName = "GameData";
    std::vector<LevelData> Levels;
};
