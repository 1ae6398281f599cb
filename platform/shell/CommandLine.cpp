/*
 * Splits text into arguments in two passes. SplitCommandLine takes the program item by its own
 * simpler rule and hands the rest of the text to SplitArguments, while SplitParameters hands it
 * the whole text. SplitArguments appends to the caller's vector, so the program stays first.
 */
#include "platform/shell/CommandLine.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Reads arguments from text[pos] on by the rules for everything after the program.
void SplitArguments(const std::string& text, size_t pos, std::vector<std::string>& items) {
    const size_t n = text.size();
    for (;;) {
        while (pos < n && IsBlank(text[pos])) {
            ++pos;
        }
        if (pos >= n) {
            return;
        }
        std::string item;
        bool quoted = false;
        // The quoted flag lasts for the whole item, so blanks inside quotes join it: a "b c"d
        // gives a and b cd.
        while (pos < n && (quoted || !IsBlank(text[pos]))) {
            if (text[pos] == '\\') {
                size_t slashes = 0;
                while (pos < n && text[pos] == '\\') {
                    ++slashes;
                    ++pos;
                }
                // Traced: three backslashes and a quote give one backslash and a literal quote.
                // Two backslashes give one, and the quote is left to toggle quoting on the next
                // pass.
                if (pos < n && text[pos] == '"') {
                    item.append(slashes / 2, '\\');
                    if (slashes % 2 == 1) {
                        item += '"';
                        ++pos;
                    }
                } else {
                    item.append(slashes, '\\');
                }
                continue;
            }
            if (text[pos] == '"') {
                // Outside quotes, "" opens and closes at once, so a lone "" still yields an empty
                // argument.
                if (quoted && pos + 1 < n && text[pos + 1] == '"') {
                    item += '"';
                    pos += 2;
                } else {
                    quoted = !quoted;
                    ++pos;
                }
                continue;
            }
            item += text[pos++];
        }
        items.push_back(item);
    }
}

} // namespace

std::vector<std::string> SplitCommandLine(const std::string& CommandLine) {
    std::vector<std::string> items;
    size_t pos = 0;
    const size_t n = CommandLine.size();
    while (pos < n && IsBlank(CommandLine[pos])) {
        ++pos;
    }
    // A blank-only line yields no items at all, not even an empty program.
    if (pos >= n) {
        return items;
    }
    std::string program;
    // The program item ends at its closing quote and the rest follows straight after, so "a b"c d
    // gives a b, c and d. A missing closing quote takes the rest of the line.
    if (CommandLine[pos] == '"') {
        const size_t close = CommandLine.find('"', pos + 1);
        const size_t end = close == std::string::npos ? n : close;
        program = CommandLine.substr(pos + 1, end - pos - 1);
        pos = end == n ? n : end + 1;
    } else {
        while (pos < n && !IsBlank(CommandLine[pos])) {
            program += CommandLine[pos++];
        }
    }
    items.push_back(program);
    SplitArguments(CommandLine, pos, items);
    return items;
}

std::vector<std::string> SplitParameters(const std::string& Parameters) {
    std::vector<std::string> items;
    SplitArguments(Parameters, 0, items);
    return items;
}
