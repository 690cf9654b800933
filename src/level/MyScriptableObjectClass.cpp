/*
 * Binds the table's name and its rows for reflection.
 */
#include "level/MyScriptableObjectClass.h"

void MyScriptableObjectClass::reflect(rb::Fields& f) {
    f("objectName", objectName);
    f("Levels", Levels);
}
