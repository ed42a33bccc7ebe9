#pragma once

#include "shared/global.h"

class CImmobilie;

/// The stored settings that a property is loaded with: those of its user and those of the owner, one query each.
class SettingsLoader {
public:
    SettingsLoader(unsigned IDUser, unsigned IDOwner);

    // What the loans need, before the rest is applied.
    int DisagioNoLimit();
    int DarlehenRunden();
    int EigenkapitalGleichNebenkosten();

    /// Sets all other settings members and the charts' descriptors; a setting that is not stored gives its default.
    void ApplyTo(CImmobilie& immobilie);

private:
    CUserVal user_;
    CGlobal owner_;
};
