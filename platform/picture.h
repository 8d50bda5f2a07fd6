// A picture read from a file. Decoding starts at once on a worker thread, so
// the window can be built while its pictures are still being unpacked; the
// first look at the image waits for its decoding.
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

    const QImage& image() const;
    QSize size() const;  // from the file's header, without waiting for the decoding
    bool isNull() const { return !data_; }

    friend bool operator==(const Picture& a, const Picture& b) { return a.image() == b.image(); }

private:
    struct Data {
        QSize size;
        std::shared_future<QImage> image;
    };
    std::shared_ptr<Data> data_;
};

}  // namespace platform
