/*
 * Flips the music setting, tells the scene's MusicPlayer to refresh if there is one, then rewrites
 * the label from the setting itself, so the words cannot drift from it.
 */
#include "level/hud/MusicToggle.h"

#include "level/MusicPlayer.h"
#include "platform/core/fields.h"
#include "platform/core/runtime.h"

void MusicToggle::reflect(rb::Fields& f) {
    f("label", label);
    f("onText", onText);
    f("offText", offText);
    f.operation("ToggleMusic", [this] { ToggleMusic(); });
}

void MusicToggle::ToggleMusic() {
    MusicPlayer::SetOn(!MusicPlayer::On());
    if (MusicPlayer* player = rb::runtime().findObjectOfType<MusicPlayer>()) player->Refresh();
    ShowState();
}

void MusicToggle::ShowState() {
    if (rb::Text* t = label.get()) t->text = MusicPlayer::On() ? onText : offText;
}
