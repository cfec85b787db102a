/*
 * Saves an RGBA or sRGB 2D array as PNG, BMP or JPEG, chosen by the path's extension. Both public
 * overloads share one template that runs inside saveAtomically. The pixels are copied row by row
 * into a Qt RGBA8888 image and encoded into an in-memory buffer. The encoded bytes then go to the
 * temporary file through BinaryWriter, so an encoding or write failure leaves the target untouched
 * and surfaces as Exceptions::IO with the cause nested.
 */
#include "Yarvo/FileFormat.h"

#include "sdk/core/src/files/AtomicFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>

namespace Yarvo::Detail
{
    namespace
    {
        /// The image type QImage writes for the path's extension.
        const char *imageFormatFor(const std::string &path)
        {
            const auto dot = path.find_last_of('.');
            const auto slash = path.find_last_of('/');
            // A dot before the last slash belongs to a folder, so "dir.v2/file" has no extension
            // and is refused.
            std::string extension = dot == std::string::npos || (slash != std::string::npos && dot < slash)
                                        ? std::string{}
                                        : path.substr(dot + 1);
            std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) {
                return static_cast<char>(std::tolower(c));
            });
            if(extension == "png")
            {
                return "PNG";
            }
            if(extension == "bmp")
            {
                return "BMP";
            }
            if(extension == "jpg" || extension == "jpeg")
            {
                return "JPG";
            }
            throw std::invalid_argument{ "Unsupported image file extension '" + extension
                                         + "': use .png, .bmp or .jpg" };
        }

        template<typename Color>
        void saveImage(const Array2D<Color> &image, const std::string &path)
        {
            saveAtomically(path, [&](const std::string &temporaryPath) {
                // The format is checked inside the write callback, so an unsupported extension is
                // thrown after the temporary file exists; saveAtomically removes that file and
                // nests the error in Exceptions::IO.
                const char *format = imageFormatFor(path);
                QImage qimage{ static_cast<int>(image.width()), static_cast<int>(image.height()), QImage::Format_RGBA8888 };
                // A 0 x 0 array gives a null QImage, which is accepted; a null image for a
                // non-empty array means the allocation failed.
                if(qimage.isNull() && !image.isEmpty())
                {
                    throw std::runtime_error{ "Could not allocate the image" };
                }
                for(std::size_t row = 0; row < image.height(); ++row)
                {
                    // Row row of the array starts at row * width elements, and each copy moves
                    // width * 4 bytes (2560 for 640 pixels), so a Color must occupy four bytes in
                    // R, G, B, A order.
                    std::memcpy(qimage.scanLine(static_cast<int>(row)), image.data() + row * image.width(), image.width() * 4);
                }
                // Encoded in memory and written by the file writer, which reports why a write
                // fails: the image writer says nothing of the file's errors, not even a full disk.
                QByteArray encoded;
                QBuffer buffer{ &encoded };
                buffer.open(QIODevice::WriteOnly);
                QImageWriter writer{ &buffer, format };
                if(!writer.write(qimage))
                {
                    throw std::runtime_error{ std::string{ "Could not encode the image as " } + format + ": "
                                              + writer.errorString().toStdString() };
                }
                BinaryWriter out{ temporaryPath };
                out.write(encoded.constData(), static_cast<std::size_t>(encoded.size()));
                out.close();
            });
        }
    } // namespace

    void saveImageImpl(const Array2D<ColorRGBA> &image, const std::string &path)
    {
        saveImage(image, path);
    }

    void saveImageImpl(const Array2D<ColorSRGB> &image, const std::string &path)
    {
        saveImage(image, path);
    }
} // namespace Yarvo::Detail
