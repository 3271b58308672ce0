// Draws the program's icon, resources/pravento.svg, at the sizes window
// managers show, into a C++ source file that is built into the program: the
// pixels themselves, as QImage keeps them (ARGB32, premultiplied), so that
// the program neither loads Qt SVG and draws the SVG nor decodes a picture
// at its start. (Decoding PNG files of these sizes costs about as many
// instructions as drawing the SVG.)
// usage: pravento_makeicon <icon.svg> <output.cpp> <size>...
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <icon.svg> <output.cpp> <size>...\n", argv[0]);
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "%s: cannot read the SVG picture %s\n", argv[0], argv[1]);
        return 1;
    }
    QByteArray out = "// Drawn from " + QFileInfo(QString::fromLocal8Bit(argv[1])).fileName().toUtf8()
                     + " by tools/makeicon.cpp when the program was built.\n"
                     "#include \"app/ProgramIconPixels.h\"\n\n"
                     "namespace {\n";
    QByteArray table = "const IconPicture kIconPictures[] = {\n";
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::fprintf(stderr, "%s: no size: %s\n", argv[0], argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        painter.end();
        const QByteArray name = "k" + QByteArray::number(size);
        out += "const uint32_t " + name + "[] = {";
        for (int y = 0; y < size; ++y) {
            const auto *line = reinterpret_cast<const uint32_t *>(image.constScanLine(y));
            out += "\n   ";
            for (int x = 0; x < size; ++x)
                out += " 0x" + QByteArray::number(line[x], 16).rightJustified(8, '0') + ',';
        }
        out += "\n};\n";
        table += "    {" + QByteArray::number(size) + ", " + name + "},\n";
    }
    out += "}\n\n" + table + "};\nconst int kIconPictureCount = " + QByteArray::number(argc - 3) + ";\n";
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.flush()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
