#pragma once

/// The German standard rate of VAT in a calendar year, in percent.
double MwStProzent(int jahr);
