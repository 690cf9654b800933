/*
 * Passes each key straight to the running game's preference store; keys cache no value, so const
 * ones can still write.
 */
#include "game/shared_words.h"

#include "platform/core/runtime.h"
#include "platform/prefs/pref_store.h"

int IntKey::get() const {
    return rb::runtime().prefs().getInt(name, absent);
}

void IntKey::set(int value) const {
    rb::runtime().prefs().setInt(name, value);
}

// Tells a stored 0 from an absent default of 0, which get() cannot.
bool IntKey::stored() const {
    return rb::runtime().prefs().has(name);
}

std::string TextKey::get() const {
    return rb::runtime().prefs().getString(name, absent);
}

void TextKey::set(std::string_view value) const {
    rb::runtime().prefs().setString(name, value);
}
