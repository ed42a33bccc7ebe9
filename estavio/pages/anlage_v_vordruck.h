#pragma once

class CPDF;
class CImmobilie;

/// The edges of the form, which are wider than those of the report.
inline constexpr float AnlageVLeft = 23;
inline constexpr float AnlageVRight = 572;

/// Draws the banner and the excerpt of the tax form for `jahr` into the upper part of a page, filled in from the
/// property unless that is null. Leaves the colours black.
void DrawAnlageVVordruck(CPDF& page, CImmobilie* immobilie, int jahr);
