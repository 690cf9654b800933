#pragma once
// A window that reports each opening to analytics by its name.
#include <string>

#include "platform/core/behaviour.h"

class QuizWindow : public rb::Behaviour {
public:
    const char* typeName() const override { return "QuizWindow"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;

    std::string _windowName;
};
