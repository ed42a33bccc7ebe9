/*
 * Holds the one stock dialog hook, empty until the host assigns it.
 */
#include "kdhost/warenbestand_hook.h"

WarenbestandDialog& WarenbestandHook() {
    static WarenbestandDialog hook;
    return hook;
}
