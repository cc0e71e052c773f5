// One entry of the string file: a text id joined to its data entry, its formatting and its alignment keyword.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/values.h"

namespace qim {

class Data;
class TextFormatting;

class Text {
public:
    // A new entry with a copy of the id and nothing joined; the caller owns it.
    static std::unique_ptr<Text> create(const engine::String& id);
    static std::unique_ptr<Text> create(const std::string& id);
    virtual ~Text();

    const std::string& getId() const { return mId; }
    // Entries of the other two caches, not owned (they live as long as this one).
    Data* getData() const { return mData; }
    void setData(Data* data) { mData = data; }
    // Null when the string file named a formatting that does not exist.
    TextFormatting* getFormatting() const { return mFormatting; }
    void setFormatting(TextFormatting* formatting) { mFormatting = formatting; }
    // The "dimension-id" keyword as written ("RightBottom"), or null when the entry had none.
    const char* getAlignment() const { return mAlignment ? mAlignment->c_str() : nullptr; }
    void setAlignment(const char* alignment);

protected:
    explicit Text(std::string id);

private:
    std::string mId;
    Data* mData = nullptr;
    TextFormatting* mFormatting = nullptr;
    std::optional<std::string> mAlignment;
};

}  // namespace qim
