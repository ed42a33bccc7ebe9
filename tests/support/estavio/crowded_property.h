#pragma once

class CImmobilie;

// Changes that make the example property awkward to print.

/// Gives it every building part with VAT, a broker, all grants and all one-off and running costs.
void AddEveryBuildingPart(CImmobilie& property);

/// Adds buyers until there are `count`, with equal shares and an income of 60,000 euros each.
void FillUpBuyers(CImmobilie& property, int count);

/// Puts `text` into every text that the tax view and the two pages of bases print.
void SetTextsOfBases(CImmobilie& property, const char* text);
