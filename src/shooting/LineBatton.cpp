#include "shooting/LineBatton.h"

#include "platform/core/game_object.h"
#include "platform/ui/ui_image.h"

void LineBatton::Active(bool active) {
    if (rb::UIImage* image = gameObject().getComponent<rb::UIImage>()) image->setEnabled(active);
}
