// What both fuzz targets share: the window built once in a scratch working
// folder, and fatal errors turned into an exception, since a damaged file is
// supposed to end the game with a message, not to crash it.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

class Form1;

struct FatalSeen : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Once per process, from LLVMFuzzerInitialize.
Form1& fuzzWindow(int* argc, char*** argv);
Form1& fuzzWindow();

void putFile(const QString& path, const uint8_t* data, size_t size);
QByteArray fileBytes(const QString& path);

// A broken promise of the reader: reported as a crash.
[[noreturn]] void broken(const char* what);
