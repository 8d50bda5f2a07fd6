// The score-file reader on any bytes: it either fills the table or ends with
// a message; a table it fills is written back and must read back the same,
// and writing that again must give the same bytes.
#include <QStringList>

#include "core/datafiles.h"
#include "tests/fuzz/fuzz_support.h"
#include "window/form1.h"

namespace {

QStringList table(const Form1& form) {
    QStringList rows;
    for (int i = 0; i < 10; ++i)
        rows << form.Label3[i]->caption() << form.Label6[i]->caption() << form.Label4[i]->caption();
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzWindow(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Form1& form = fuzzWindow();
    putFile(kScoreFile, data, size);
    try {
        form.scoreFileRead();
    } catch (const FatalSeen&) {
        return 0;  // the game's own end for a damaged file
    }
    if (form.idx != 0) broken("idx not reset by the read");
    const QStringList shown = table(form);
    form.scoreFileWrite();
    const QByteArray written = fileBytes(kScoreFile);
    try {
        form.scoreFileRead();
    } catch (const FatalSeen&) {
        broken("the written table does not read back");
    }
    if (table(form) != shown) broken("the table changed on its way through the file");
    form.scoreFileWrite();
    if (fileBytes(kScoreFile) != written) broken("writing the same table twice gave different bytes");
    return 0;
}
