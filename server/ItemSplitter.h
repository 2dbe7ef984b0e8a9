#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace server {

// Splits a command into items at '#', with '"' quoting. U+0001..U+0020 are
// blanks: they end an unquoted item and are skipped around items. The scan
// stops at the first U+0000.
std::vector<std::u16string> SplitItems(std::u16string_view command);

}  // namespace server
