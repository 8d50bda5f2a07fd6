// Sequential data files under file numbers: whole lines of comma-separated
// fields, texts in double quotes, CR LF line ends, code page 932 text.
// Every failure is fatal and names the file and what went wrong; writes
// replace the file atomically, so a failed one leaves the old file whole.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <variant>

namespace platform {

using Field = std::variant<int, QString>;

int16_t freeFile();
void openForInput(int16_t fileNumber, const QString& path);
void openForOutput(int16_t fileNumber, const QString& path);

// One line: numbers plain, texts between double quotes, comma separated, CR LF.
// A character the code page lacks goes out as the replacement character.
void writeLine(int16_t fileNumber, std::initializer_list<Field> fields);

// The next field: a comma or a line end ends it; a field that starts with a
// double quote runs to the next double quote, which must stand on the same
// line. Reading past the end is fatal. Bytes the code page cannot decode read
// as the replacement character, so a text reads back as it is written.
QString readField(int16_t fileNumber);
// The next field as a whole 16-bit number; anything else is fatal.
int16_t readNumberField(int16_t fileNumber);
// The next whole line as one 16-bit number; anything else is fatal.
int16_t readNumberLine(int16_t fileNumber);

// Closing an output file is what puts it in place: flushed to the disk, then
// renamed over the old file.
void close(int16_t fileNumber);

// The start of a run, with the folder held: removes what writes killed
// between their temporary's link and its rename left beside each of these
// files (its name, a dot and six letters), and nothing else.
void removeWriteLeftovers(std::initializer_list<QString> paths);

// Whole 16-bit number: optional minus sign, then digits, nothing else.
bool parseInt16(const QString& text, int16_t& value);

// Stands for what the code page cannot hold, in both directions.
inline constexpr char16_t kReplacement = u'？';

// The steps by which an output file reaches the disk, in the order they run:
// each writeLine is a Write; close is a Flush, then a Commit.
enum class WriteStep { Write, Flush, Commit };
// Test seam: asked before every step; a non-zero errno fails that step as the
// system would have failed it.
using WriteFault = std::function<int(WriteStep)>;
// Returns the seam that was installed before; an empty one fails nothing.
WriteFault setWriteFault(WriteFault fault);

}  // namespace platform
