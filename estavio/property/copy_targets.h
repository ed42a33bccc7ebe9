#pragma once

#include <functional>

#include "kdFundus/transaction.h"

class CImmobilie;

/// Runs `work` as one transaction over the properties and every child table that is copied between them or that their
/// equity rests on, as `CTransaction::Retried` does.
bool CopyingRetried(const std::function<bool()>& work, const std::function<void()>& reset = nullptr);

/// Changes one target, which is read afresh from its row. False fails the whole operation.
using TargetChange = std::function<bool(CImmobilie& target)>;

/// These change the selected properties, or the one with that key, in one transaction. They leave `source` out.
/// False when nothing was stored because of a failure or an unknown key.
bool ChangeSelection(const CImmobilie& source, const TargetChange& change);
bool ChangeProperty(const CImmobilie& source, unsigned id, const TargetChange& change);

/// Reloads the children that the equity depends on: cost items, rents and loans.
void LoadFinancing(CImmobilie& immobilie);
