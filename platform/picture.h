// A picture read from a file when it is first needed. A picture that will be
// needed soon can be decoded ahead on a worker thread; one whose pixels have
// been copied into a surface can let go of them until they are needed again.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <future>
#include <memory>

namespace platform {

class Picture {
public:
    Picture() = default;
    Picture(const QImage& image);  // NOLINT: a decoded image is a picture too
    static Picture fromFile(const QString& path);

    // The pixels, shared with the decoded copy; still whole after a release().
    QImage image() const;
    // A picture not decoded yet gives the size its file states, and stays undecoded.
    QSize size() const;
    bool isNull() const { return !data_; }

    // Starts decoding on a worker thread; image() then waits for it.
    void prefetch() const;
    // Drops the decoded pixels when nothing else holds this picture.
    void release() const;

    friend bool operator==(const Picture& a, const Picture& b) { return a.image() == b.image(); }

private:
    struct Data {
        QString path;  // empty for a picture made in memory, which is never dropped
        std::shared_future<QImage> decoded;
        QSize stated;  // the file's own size, read before any decode
    };
    std::shared_ptr<Data> data_;
};

}  // namespace platform
