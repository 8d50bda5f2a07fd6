#include "platform/picture.h"

#include <QImageReader>
#include <QThreadPool>

#include "platform/notice.h"

namespace platform {

Picture::Picture(const QImage& image) : data_(std::make_shared<Data>()) {
    std::promise<QImage> ready;
    ready.set_value(image);
    data_->size = image.size();
    data_->image = ready.get_future().share();
}

Picture Picture::fromFile(const QString& path) {
    Picture p;
    p.data_ = std::make_shared<Data>();
    p.data_->size = QImageReader(path).size();
    if (!p.data_->size.isValid()) fatalError(QStringLiteral("%1: 画像を読み込めません。").arg(path));
    auto decoded = std::make_shared<std::promise<QImage>>();
    p.data_->image = decoded->get_future().share();
    QThreadPool::globalInstance()->start([decoded, path] { decoded->set_value(QImage(path)); });
    return p;
}

const QImage& Picture::image() const {
    static const QImage none;
    return data_ ? data_->image.get() : none;
}

QSize Picture::size() const { return data_ ? data_->size : QSize(0, 0); }

}  // namespace platform
