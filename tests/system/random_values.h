#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>

/// What a sensible value looks like.
enum class Kind { Amount, Area, Percent, Share, Switch, Code, Count, Year, Month, Day, Text, Date };

/// Sensible values with wild ones mixed in. The seed decides them all, and how many are wild: a case with few gets
/// deep into the calculation, one with many combines them.
class RandomValues {
public:
    explicit RandomValues(unsigned seed);

    /// Both ends included.
    int Between(int low, int high) { return low + static_cast<int>(engine_() % (high - low + 1U)); }
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    /// Whether the next value should be a wild one.
    bool Wild() { return Chance(wildPercent_); }

    template <class List>
    const auto& OneOf(const List& list) {
        return std::data(list)[engine_() % std::size(list)];
    }
    template <class Value>
    Value OneOf(std::initializer_list<Value> list) {
        return list.begin()[engine_() % list.size()];
    }

    double Number(Kind kind);
    int Integer(Kind kind);
    std::string Text(Kind kind = Kind::Text);
    /// The bytes of a file after a few accidents.
    std::string Damaged(std::string bytes);

private:
    double SensibleNumber(Kind kind);
    int WildInteger();
    std::string WildText();
    std::string Bytes(std::size_t count);

    std::mt19937 engine_;
    int wildPercent_;
    bool hugeTextLeft_;
};
