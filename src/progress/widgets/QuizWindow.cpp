/*
 * Logs _windowName each time the object is enabled, so reopening the window logs again.
 */
#include "progress/widgets/QuizWindow.h"

#include "analytics/QuizAnalytics.h"
#include "platform/core/fields.h"
#include "platform/core/game_object.h"

void QuizWindow::reflect(rb::Fields& f) {
    f("_windowName", _windowName);
}

void QuizWindow::onEnabled() {
    QuizAnalytics::LogMenuWindow(_windowName);
}
