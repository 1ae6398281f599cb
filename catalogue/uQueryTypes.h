#pragma once
// The antenna query's kinds and terms: TQueryType, the kind of the current query (a set that
// the catalogue only ever fills with one member), and TFilterObj, one term of a filter.

#include "platform/classes/Object.h"

#include <cstdint>
#include <string>

enum TQueryTypeItem : std::uint8_t {
    qtAll = 1,        // no filter: the whole list
    qtGeneral = 2,    // band, type and size
    qtPartNumber = 4, // a part-number prefix
    qtSystem = 8,     // band and thresholds of gain, VSWR, front-to-back and cross-polar
};

class TQueryType {
public:
    constexpr TQueryType() = default;
    constexpr TQueryType(TQueryTypeItem Item)
        : FBits(Item) {}
    constexpr bool Empty() const { return FBits == 0; }
    friend constexpr bool operator==(TQueryType, TQueryType) = default;

private:
    std::uint8_t FBits = 0;
};

// One query term, written into the filter as field name, operator and value together.
class TFilterObj : public TObject {
public:
    // A quoted text ('...', inner quotes doubled) or a bare number.
    std::string Value;
    // "=", ">", "<", ">=", "<=" or " Like ".
    std::string Operator;
    // The antenna table's column that the term tests.
    std::string FieldName;
};
