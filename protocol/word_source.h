// Where a command's words come from, one at a time: the rest of the command
// loop's line, as its token reader splits it, or a list held in memory. A
// reader of words (ParseGo) takes either, so it can be handed a list alone.
#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class CWordSource {
public:
    // The next word, or null once there are none. The text stays valid
    // until the next call.
    virtual const char* Next() = 0;

protected:
    ~CWordSource() = default;
};

// The words of a list, in its order.
class CWordList final : public CWordSource {
public:
    explicit CWordList(std::vector<std::string> words) : words_(std::move(words)) {}
    const char* Next() override { return next_ < words_.size() ? words_[next_++].c_str() : nullptr; }

private:
    std::vector<std::string> words_;
    size_t next_ = 0;
};
