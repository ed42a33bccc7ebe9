#ifndef EXAMPLES_CALCULATION_SAMPLE_FLAT_H
#define EXAMPLES_CALCULATION_SAMPLE_FLAT_H

#ifdef __cplusplus
extern "C" {
#endif

/// A let flat in a listed building that is being renovated, bought in 2024 by a married couple with two loans, and
/// forecast over 20 years. Returns the property's handle, which the caller deletes.
int CreateSampleFlat(void);

#ifdef __cplusplus
}
#endif

#endif
