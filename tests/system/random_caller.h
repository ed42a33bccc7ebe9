#pragma once

#include <deque>
#include <string>
#include <tuple>
#include <vector>

#include "tests/system/random_values.h"
#include "tests/system/value_names.h"

/// Calls the C interface with random values.
class RandomCaller {
public:
    /// With `trace` each call is written to standard error before it is made.
    RandomCaller(RandomValues& random, bool trace) : random_(random), trace_(trace) {}

    /// Changes the values of a property, and adds, changes and deletes its children.
    void Change(int property);
    /// Prints every HTML page to the output channel, and some to the file `path`.
    void PrintHtml(int property, const std::string& path);
    /// Makes one call that uses the database, and gives the text that it returns, if any.
    std::string UsePortal(const std::string& path);

private:
    void AdoptChildren(int property);
    void ChangeLoans(int property);
    void ChangeBuyers(int property);
    void ChangeLists(int property);
    void Overfill(int property);
    /// Sets each of the names with a chance of `percent`.
    void SetValues(int handle, const std::vector<ValueName>& names, int percent,
                   int (*setNumber)(int, const char*, double), int (*setText)(int, const char*, const char*));

    /// Mostly `handle`; else one that has ended, is of another kind or never was.
    int Handle(int handle);
    int Keep(std::vector<int>& handles, int handle);
    /// Lives as long as this object. May be null.
    const char* Text(Kind kind = Kind::Text);
    /// The key of a row that may well exist.
    int ID() { return random_.Integer(Kind::Code); }

    template <class Function, class... Arguments>
    auto Call(const char* name, Function function, const std::tuple<Arguments...>& arguments);

    RandomValues& random_;
    bool trace_;
    std::vector<int> all_ = {0, -1, 2'147'483'647};
    std::vector<int> loans_, buyers_, incomes_ = {0}, costs_ = {0};
    std::deque<std::string> texts_;
};
