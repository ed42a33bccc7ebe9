#include "estavio/property/immobilie.h"

namespace {

/// Names of 50 characters give marks of five digits at most, so none equals this one.
constexpr char lockedMark[] = "999999";

}  // namespace

std::string CImmobilie::GetChangeableSign() const {
    // Stored marks count the bytes as signed, whatever `char` is on this processor.
    long sum = 0;
    for (const char byte : Einheit + Bezeichnung + Einheit) sum += static_cast<signed char>(byte);
    return std::to_string(sum);
}

void CImmobilie::SetChangeableSignIfAllowed(bool allowed) {
    if (!allowed) SKText = lockedMark;
}
