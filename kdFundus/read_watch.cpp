/*
 * Holds the one failure count that all watches compare against.
 */
#include "kdFundus/read_watch.h"

unsigned& CReadWatch::Failures() {
    static unsigned failures = 0;
    return failures;
}
