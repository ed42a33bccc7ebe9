/*
 * Holds the one resource table of the process, created at first use.
 */
#include "kdFundus/ui/resources.h"

CResources& CResources::Current() {
    static CResources resources;
    return resources;
}
