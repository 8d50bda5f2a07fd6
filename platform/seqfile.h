// Sequential data files under file numbers: whole lines of comma-separated
// fields, texts in double quotes, CR LF line ends, code page 932 text.
// Every failure is fatal and names the file; writes replace the file atomically.
#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <variant>

namespace platform {

using Field = std::variant<int, QString>;

int16_t freeFile();
void openForInput(int16_t fileNumber, const QString& path);
void openForOutput(int16_t fileNumber, const QString& path);

// One line: numbers plain, texts between double quotes, comma separated, CR LF.
void writeLine(int16_t fileNumber, std::initializer_list<Field> fields);

// The next field: a comma or a line end ends it; a field that starts with a
// double quote runs to the next double quote. Reading past the end is fatal.
QString readField(int16_t fileNumber);
// The next field as a whole 16-bit number; anything else is fatal.
int16_t readNumberField(int16_t fileNumber);
// The next whole line as one 16-bit number; anything else is fatal.
int16_t readNumberLine(int16_t fileNumber);

// Closing an output file is what puts it in place.
void close(int16_t fileNumber);

// Whole 16-bit number: optional minus sign, then digits, nothing else.
bool parseInt16(const QString& text, int16_t& value);

}  // namespace platform
