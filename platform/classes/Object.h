#pragma once
// TObject: the common root of the objects that lists and string lists hold, so that an owning
// list can free what it holds.

class TObject {
public:
    TObject() = default;
    virtual ~TObject() = default;
    TObject(const TObject&) = default;
    TObject& operator=(const TObject&) = default;
};
