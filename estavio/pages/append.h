/*
 * Adds copies of one list's elements to the end of another.
 */
#pragma once

#include <vector>

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}
