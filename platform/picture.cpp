#include "platform/picture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QThreadPool>

namespace platform {
namespace {

// A few threads are enough for the game's small pictures; each extra thread
// costs more to start than it saves.
QThreadPool& decoders() {
    static QThreadPool pool;
    static const bool ready = [] {
        pool.setMaxThreadCount(3);
        // Decoding needs the toolkit's image readers, which go with the
        // application object: finish before it does, not at exit.
        qAddPostRoutine([] { pool.waitForDone(); });
        return true;
    }();
    (void)ready;
    return pool;
}

std::shared_future<QImage> ready(const QImage& image) {
    std::promise<QImage> done;
    done.set_value(image);
    return done.get_future().share();
}

// Told the format by the file's suffix and to trust it, the reader loads no
// image plugins to ask each of them first.
QImage decode(const QString& path) {
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

Picture::Picture(const QImage& image) : data_(std::make_shared<Data>()) {
    data_->decoded = ready(image);
}

Picture Picture::fromFile(const QString& path) {
    Picture p;
    p.data_ = std::make_shared<Data>();
    p.data_->path = path;
    return p;
}

QImage Picture::image() const {
    if (!data_) return {};
    if (!data_->decoded.valid()) data_->decoded = ready(decode(data_->path));
    return data_->decoded.get();
}

QSize Picture::size() const {
    if (!data_ || data_->decoded.valid()) return image().size();
    if (!data_->stated.isValid()) {
        QImageReader reader(data_->path, QFileInfo(data_->path).suffix().toLatin1());
        reader.setAutoDetectImageFormat(false);
        data_->stated = reader.size();
        // A file that states no size is decoded to find out.
        if (!data_->stated.isValid()) return image().size();
    }
    return data_->stated;
}

void Picture::prefetch() const {
    if (!data_ || data_->decoded.valid()) return;
    auto decoding = std::make_shared<std::promise<QImage>>();
    data_->decoded = decoding->get_future().share();
    decoders().start([decoding, path = data_->path] { decoding->set_value(decode(path)); });
}

void Picture::release() const {
    if (data_ && !data_->path.isEmpty() && data_.use_count() == 1 && data_->decoded.valid()) {
        data_->decoded.wait();
        data_->decoded = {};
    }
}

}  // namespace platform
