/*
 * Close can be reached by the button's click or by the named operation, and deactivates the parent
 * rather than this object.
 */
#include "progress/widgets/CloseThisWindow.h"

#include "platform/core/fields.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

void CloseThisWindow::reflect(rb::Fields& f) {
    f.operation("Close", [this] { Close(); });
}

void CloseThisWindow::onFirstFrame() {
    rb::Button* button = gameObject().getComponent<rb::Button>();
    // Without a button here, only the operation closes the window.
    if (!button) return;
    button->onClick().add([self = rb::Ref<CloseThisWindow>(this)] {
        if (CloseThisWindow* c = self.get()) c->Close();
    });
}

void CloseThisWindow::Close() {
    // An object with no parent is left as it is.
    if (rb::GameObject* window = gameObject().parent()) window->setActive(false);
}
