/*
 * Splits a UTF-16 command into items with one cursor over the text up to its first U+0000. Each
 * item is either a quoted item, where a doubled quote mark stands for one, or a bare run. Blanks
 * and at most one delimiter are consumed after each item.
 */
#include "server/ItemSplitter.h"

namespace server {
namespace {

constexpr char16_t kDelimiter = u'#';
constexpr char16_t kQuote = u'"';

bool IsBlank(char16_t character) { return character >= 0x01 && character <= 0x20; }

}  // namespace

std::vector<std::u16string> SplitItems(std::u16string_view command) {
    // find gives npos when there is no U+0000, so min falls back to the full size.
    const std::size_t end = std::min(command.find(u'\0'), command.size());
    std::size_t position = 0;
    const auto skipBlanks = [&] {
        while (position < end && IsBlank(command[position])) ++position;
    };

    std::vector<std::u16string> items;
    skipBlanks();
    while (position < end) {
        std::u16string item;
        if (command[position] == kQuote) {
            ++position;
            // If the closing mark never comes, the item takes the rest of the text.
            while (position < end) {
                const char16_t character = command[position++];
                if (character != kQuote) {
                    item.push_back(character);
                } else if (position < end && command[position] == kQuote) {
                    item.push_back(kQuote);  // a doubled mark stands for one
                    ++position;
                } else {
                    break;  // the closing mark
                }
            }
        } else {
            const std::size_t start = position;
            while (position < end && command[position] != kDelimiter && !IsBlank(command[position]))
                ++position;
            item.assign(command.substr(start, position - start));
        }
        items.push_back(std::move(item));

        // Blanks alone also separate items: "a b" gives "a" and "b". "a##b" gives "a", an empty
        // item and "b".
        skipBlanks();
        if (position < end && command[position] == kDelimiter) {
            // A delimiter at the very end still yields an empty last item, so "a#" gives "a" and
            // "". Without this the loop would exit before adding it.
            if (position + 1 == end) items.emplace_back();
            ++position;
            skipBlanks();
        }
    }
    return items;
}

}  // namespace server
