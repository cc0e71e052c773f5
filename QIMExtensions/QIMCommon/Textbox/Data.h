// One entry of the data file: what a text shows — the text itself, or that an image is meant.
#pragma once

#include <memory>
#include <string>

#include "engine/base/ref_ptr.h"
#include "engine/base/values.h"

namespace qim {

class Data {
public:
    enum Kind { kNone = 0, kText = 1, kFile = 3 };  // there is no kind 2

    // A new entry with a copy of the id, kind none and an empty value; the caller owns it.
    static std::unique_ptr<Data> create(const engine::String& id);
    static std::unique_ptr<Data> create(const std::string& id);
    virtual ~Data();

    const std::string& getId() const { return mId; }
    int getKind() const { return mKind; }
    void setKind(int kind) { mKind = kind; }
    // The "resource" text, taken literally (line breaks and "%" kept). Never null.
    engine::String* getValue() const { return mValue.get(); }
    void setValue(const std::string& value);

protected:
    explicit Data(std::string id);

private:
    std::string mId;
    int mKind = kNone;
    engine::RefPtr<engine::String> mValue;
};

}  // namespace qim
