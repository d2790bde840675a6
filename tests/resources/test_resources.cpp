// The compiled-in pictures, sounds and icons: they load through Qt, have the
// sizes the board view relies on, and the pieces and the board grid sit where
// the view puts them.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Grid spacing in pixels of the on-screen board; intersections sit at multiples of it, so
// verticals fall at x 0 to 480 and horizontals at y 0 to 540.
constexpr int pitch = 60;
// 8 gaps of 60 plus 5 gives 485 wide, and 9 gaps plus 5 gives 545 high, so the last line at 480 or
// 540 still has a few pixels past it.
constexpr int boardRectW = 8 * pitch + 5;  // the board picture's on-screen rectangle
constexpr int boardRectH = 9 * pitch + 5;
// Size of one piece cell in the strip; 14 cells of 45 make the 630 by 52 bitmap listed below.
constexpr int cellW = 45;
constexpr int cellH = 52;

// An unopenable resource yields an empty array, which the callers' size and parse checks then
// reject.
QByteArray readResource(const char* name) {
  QFile f(QString::fromLatin1(name));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// Little-endian read with no bounds check: callers keep at + 4 within the array; the top byte is
// widened before shifting so it cannot overflow a signed int.
std::uint32_t le32(const QByteArray& b, qsizetype at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
  return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

std::uint16_t le16(const QByteArray& b, qsizetype at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
  return std::uint16_t(p[0] | (p[1] << 8));
}

// Pure white marks the transparent colour in these bitmaps, so it is what every transparency check
// in this file looks for.
bool isWhite(QRgb c) { return qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255; }

// Integer brightness whose weights sum to 1000, so the result stays within 0 to 255.
int luma(QRgb c) { return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000; }

struct Picture {
  const char* name;
  const char* format;
  int width;
  int height;
};

class PictureLoads : public testing::TestWithParam<Picture> {};

TEST_P(PictureLoads, ThroughQtWithItsSizeAndFormat) {
  const Picture& p = GetParam();
  QImageReader reader(QString::fromLatin1(p.name));
  // The reader reports the format before read(), so a wrong container fails here even if it still
  // decodes.
  EXPECT_EQ(reader.format(), QByteArray(p.format)) << p.name;
  const QImage img = reader.read();
  ASSERT_FALSE(img.isNull()) << p.name << ": " << reader.errorString().toStdString();
  EXPECT_EQ(img.width(), p.width) << p.name;
  EXPECT_EQ(img.height(), p.height) << p.name;
}

INSTANTIATE_TEST_SUITE_P(
    Resources, PictureLoads,
    testing::Values(Picture{":/board.jpg", "jpeg", 556, 629}, Picture{":/river.bmp", "bmp", 373, 43},
                    Picture{":/from.bmp", "bmp", 34, 34}, Picture{":/to.bmp", "bmp", 34, 34},
                    Picture{":/CMRES4.bmp", "bmp", 630, 52}, Picture{":/icons/tavoli-16.png", "png", 16, 16},
                    Picture{":/icons/tavoli-32.png", "png", 32, 32}, Picture{":/icons/tavoli-48.png", "png", 48, 48},
                    Picture{":/icons/tavoli-64.png", "png", 64, 64}, Picture{":/icons/tavoli-128.png", "png", 128, 128},
                    Picture{":/icons/tavoli-256.png", "png", 256, 256}));

TEST(Resources, BitmapsAreUncompressed24Bit) {
  for (const char* name : {":/river.bmp", ":/from.bmp", ":/to.bmp", ":/CMRES4.bmp"}) {
    const QByteArray b = readResource(name);
    // 54 bytes is the 14-byte file header plus the 40-byte info header, enough to reach the fields
    // read below.
    ASSERT_GE(b.size(), 54) << name;
    EXPECT_EQ(b.left(2), QByteArray("BM")) << name;
    // Offset 28 is bits per pixel and offset 30 the compression field of the info header; 0 means
    // plain rows.
    EXPECT_EQ(le16(b, 28), 24) << name << ": bits per pixel";
    EXPECT_EQ(le32(b, 30), 0u) << name << ": compression";
  }
}

TEST(Resources, IconsHaveAlphaAndAnOpaqueCentre) {
  for (int n : {16, 32, 48, 64, 128, 256}) {
    const QImage img(QStringLiteral(":/icons/tavoli-%1.png").arg(n));
    ASSERT_FALSE(img.isNull()) << n;
    EXPECT_TRUE(img.hasAlphaChannel()) << n;
    // Corner fully transparent and centre fully opaque, checked at each size.
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << n;
    EXPECT_EQ(qAlpha(img.pixel(n / 2, n / 2)), 255) << n;
  }
}

TEST(Resources, ScalableIconIsAnSvgDocument) {
  QXmlStreamReader xml(readResource(":/icons/tavoli.svg"));
  // The first start element must be the root, so anything before an svg root fails.
  ASSERT_TRUE(xml.readNextStartElement());
  EXPECT_EQ(xml.name(), QStringLiteral("svg"));
  EXPECT_EQ(xml.attributes().value(QStringLiteral("viewBox")), QStringLiteral("0 0 256 256"));
  int paths = 0;
  // Reading to the end also lets hasError report any well-formedness problem anywhere in the
  // document.
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("path")) ++paths;
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_GE(paths, 1) << "the character is drawn as a path, so no font is needed";
}

// --- sounds

struct Wav {
  // Fields keep the raw fmt chunk values; the defaults of 0 never pass the checks in the sound
  // test.
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::vector<std::int16_t> samples;
};

std::optional<Wav> parseWav(const QByteArray& b) {
  // The RIFF size counts everything after its own 8 bytes, so a truncated or padded file fails
  // here.
  if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE" || le32(b, 4) + 8 != std::uint32_t(b.size()))
    return std::nullopt;
  Wav w;
  bool haveFmt = false;
  for (qsizetype at = 12; at + 8 <= b.size();) {
    const QByteArray id = b.mid(at, 4);
    const qsizetype len = le32(b, at + 4);
    const qsizetype body = at + 8;
    // A chunk claiming more bytes than remain rejects the whole file rather than reading past its
    // end.
    if (body + len > b.size()) return std::nullopt;
    if (id == "fmt " && len >= 16) {
      w.format = le16(b, body);
      w.channels = le16(b, body + 2);
      w.rate = int(le32(b, body + 4));
      // Offset 14 in the fmt body is bits per sample; the 8 bytes skipped before it are not
      // checked.
      w.bits = le16(b, body + 14);
      haveFmt = true;
    } else if (id == "data") {
      // Samples are read as 16-bit words whatever the fmt says, so the test also checks bits is
      // 16; an odd trailing byte is dropped.
      for (qsizetype i = 0; i + 1 < len; i += 2) w.samples.push_back(std::int16_t(le16(b, body + i)));
    }
    // Chunks are padded to even length, so an odd len skips one extra byte.
    at = body + len + (len & 1);
  }
  if (!haveFmt || w.samples.empty()) return std::nullopt;
  return w;
}

class SoundLoads : public testing::TestWithParam<const char*> {};

TEST_P(SoundLoads, IsShortMonoPcmWithoutClipping) {
  const auto wav = parseWav(readResource(GetParam()));
  ASSERT_TRUE(wav) << GetParam();
  EXPECT_EQ(wav->format, 1);
  EXPECT_EQ(wav->channels, 1);
  EXPECT_EQ(wav->rate, 44100);
  EXPECT_EQ(wav->bits, 16);
  // Mono, so samples equal frames: the bounds allow from 2205 to 17640 samples at 44100 Hz.
  const double seconds = double(wav->samples.size()) / 44100.0;
  EXPECT_GT(seconds, 0.05);
  EXPECT_LT(seconds, 0.4);
  int peak = 0;
  for (std::int16_t s : wav->samples) peak = std::max(peak, std::abs(int(s)));
  EXPECT_LT(peak, 32000) << "peaks stay below full scale";
  EXPECT_GT(peak, 16000) << "loud enough to be heard";
  EXPECT_LT(std::abs(int(wav->samples.back())), 100) << "ends without a click";
}

INSTANTIATE_TEST_SUITE_P(Resources, SoundLoads, testing::Values(":/eat.wav", ":/move.wav", ":/notify.wav"));

// --- the piece strip

bool insideDisc(int x, int y, double inset) {
  // Ellipse fitted to the cell, radii shrunk by inset, tested at the pixel centre; with inset 1
  // the radii are 21.5 and 25, so pixel (0,26) gives dx about -1.02 and lies outside.
  const double dx = (x + 0.5 - cellW / 2.0) / (cellW / 2.0 - inset);
  const double dy = (y + 0.5 - cellH / 2.0) / (cellH / 2.0 - inset);
  return dx * dx + dy * dy <= 1.0;
}

TEST(PieceStrip, CellsAreDiscsInCodeOrderWithTheirInk) {
  const QImage strip = QImage(QStringLiteral(":/CMRES4.bmp")).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(strip.size(), QSize(14 * cellW, cellH));
  for (int code = 1; code <= 14; ++code) {
    // Code n occupies columns (n-1)*45 to n*45-1, so code 1 starts at 0 and code 14 at 585.
    const QImage cell = strip.copy((code - 1) * cellW, 0, cellW, cellH);
    int blue = 0, red = 0, whiteInside = 0, paleEdge = 0;
    for (int y = 0; y < cellH; ++y) {
      for (int x = 0; x < cellW; ++x) {
        const QRgb c = cell.pixel(x, y);
        if (insideDisc(x, y, 1.0) && isWhite(c)) ++whiteInside;
        // Blue and red are counted by colour dominance, not exact values, so anti-aliased ink
        // still counts.
        if (qBlue(c) - qRed(c) > 40) ++blue;
        if (qRed(c) - qGreen(c) > 90 && qRed(c) - qBlue(c) > 90) ++red;
        // Painted pixels next to a transparent one form the visible
        // edge: they must be dark, or a pale ring shows on the wood.
        if (!isWhite(c)) {
          // A border pixel of the cell counts as edge even without a white neighbour, so the disc
          // must not touch the cell sides while pale.
          const bool edge =
              (x == 0 || isWhite(cell.pixel(x - 1, y))) || (x == cellW - 1 || isWhite(cell.pixel(x + 1, y))) ||
              (y == 0 || isWhite(cell.pixel(x, y - 1))) || (y == cellH - 1 || isWhite(cell.pixel(x, y + 1)));
          if (edge && luma(c) > 110) ++paleEdge;
        }
      }
    }
    EXPECT_EQ(whiteInside, 0) << "code " << code;
    EXPECT_EQ(paleEdge, 0) << "code " << code;
    for (auto [x, y] : {std::pair{0, 0}, {cellW - 1, 0}, {0, cellH - 1}, {cellW - 1, cellH - 1}})
      EXPECT_TRUE(isWhite(cell.pixel(x, y))) << "code " << code << ": corners are transparent";
    // Codes 1 to 7 must be mostly blue and 8 to 14 mostly red, with the other colour under a tenth
    // of the ink.
    if (code <= 7) {
      EXPECT_GT(blue, 60) << "code " << code << ": Top's pieces are inked blue";
      EXPECT_LT(red, blue / 10) << "code " << code;
    } else {
      EXPECT_GT(red, 60) << "code " << code << ": Bottom's pieces are inked red";
      EXPECT_LT(blue, red / 10) << "code " << code;
    }
  }
}

TEST(PieceStrip, EveryCellIsADifferentCharacter) {
  const QImage strip = QImage(QStringLiteral(":/CMRES4.bmp")).convertToFormat(QImage::Format_RGB32);
  for (int a = 0; a < 14; ++a) {
    // Pairs are compared once each, a below b, giving 91 comparisons for 14 cells.
    for (int b = a + 1; b < 14; ++b)
      EXPECT_NE(strip.copy(a * cellW, 0, cellW, cellH), strip.copy(b * cellW, 0, cellW, cellH))
          << "cells " << a + 1 << " and " << b + 1;
  }
}

// --- river and markers

TEST(RiverStrip, TopRowTransparentBandOpaqueWithInk) {
  const QImage river = QImage(QStringLiteral(":/river.bmp")).convertToFormat(QImage::Format_RGB32);
  int dark = 0;
  for (int y = 0; y < river.height(); ++y) {
    for (int x = 0; x < river.width(); ++x) {
      const QRgb c = river.pixel(x, y);
      if (y == 0) {
        // Stretched over the river gap it covers the grid line of
        // row 5; transparent here, that line stays visible.
        ASSERT_TRUE(isWhite(c)) << x;
      } else {
        ASSERT_FALSE(isWhite(c)) << x << "," << y;
        if (luma(c) < 100) ++dark;
      }
    }
  }
  // Over 300 dark pixels shows the inscriptions are present on the band.
  EXPECT_GT(dark, 300) << "the inscriptions";
}

TEST(Markers, DistinctWithoutPaleFringe) {
  const QImage from = QImage(QStringLiteral(":/from.bmp")).convertToFormat(QImage::Format_RGB32);
  const QImage to = QImage(QStringLiteral(":/to.bmp")).convertToFormat(QImage::Format_RGB32);
  EXPECT_NE(from, to);
  for (const QImage* m : {&from, &to}) {
    int painted = 0;
    for (int y = 0; y < m->height(); ++y) {
      for (int x = 0; x < m->width(); ++x) {
        const QRgb c = m->pixel(x, y);
        if (isWhite(c)) continue;
        ++painted;
        // Any painted marker pixel brighter than 160 counts as a pale fringe.
        EXPECT_LT(luma(c), 160) << x << "," << y;
      }
    }
    EXPECT_GT(painted, 60);
    EXPECT_TRUE(isWhite(m->pixel(m->width() / 2, m->height() / 2))) << "the point itself stays visible";
  }
}

// --- the board grid

// Darkest pixel within +-8 of `expected` along a profile, or -1 when nothing
// there stands out from its surroundings as a line.
int findLine(const std::vector<int>& darkness, int expected) {
  // Near the ends the window is clipped: expected 0 gives samples 0 to 8, and expected 480 on a
  // 485-wide profile gives 472 to 484.
  const int lo = std::max(0, expected - 8);
  const int hi = std::min(int(darkness.size()) - 1, expected + 8);
  std::vector<int> window(darkness.begin() + lo, darkness.begin() + hi + 1);
  std::vector<int> sorted = window;
  // The median of the window stands for the background, so a line must exceed it by at least 35 to
  // count.
  std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
  const int median = sorted[sorted.size() / 2];
  const auto best = std::max_element(window.begin(), window.end());
  if (*best - median < 35) return -1;
  // The result is an index into the whole profile, not the window.
  return lo + int(best - window.begin());
}

class BoardGrid : public testing::TestWithParam<Qt::TransformationMode> {};

TEST_P(BoardGrid, MatchesTheDrawnGridAfterStretching) {
  const QImage jpeg(QStringLiteral(":/board.jpg"));
  ASSERT_FALSE(jpeg.isNull());
  const QImage board =
      jpeg.scaled(boardRectW, boardRectH, Qt::IgnoreAspectRatio, GetParam()).convertToFormat(QImage::Format_RGB32);
  // Darkness averaged over five pixels across the sampled line, damping JPEG noise.
  auto column = [&](int x, int y0) {
    int sum = 0;
    for (int y = y0 - 2; y <= y0 + 2; ++y) sum += 255 - luma(board.pixel(x, y));
    return sum / 5;
  };
  auto row = [&](int x0, int y) {
    int sum = 0;
    for (int x = x0 - 2; x <= x0 + 2; ++x) sum += 255 - luma(board.pixel(x, y));
    return sum / 5;
  };
  // Verticals, sampled half a pitch below each row except in the river.
  for (int j = 0; j < 9; ++j) {
    // Row 4 is the river gap, between y 240 and 300, where inner verticals are absent.
    if (j == 4) continue;
    // For row 0 this is y 30, midway between the first two horizontals, away from any crossing.
    const int y = j * pitch + pitch / 2;
    std::vector<int> profile(boardRectW);
    for (int x = 0; x < boardRectW; ++x) profile[x] = column(x, y);
    for (int k = 0; k < 9; ++k)
      EXPECT_NEAR(findLine(profile, k * pitch), k * pitch, 1) << "vertical " << k + 1 << " at y " << y;
    // Palace diagonals cross the middle of their rows at known places
    // (one row only: a diagonal moves a pixel sideways per row).
    if (j == 0 || j == 1 || j == 7 || j == 8) {
      std::vector<int> line(boardRectW);
      for (int x = 0; x < boardRectW; ++x) line[x] = 255 - luma(board.pixel(x, y));
      // The palace diagonals cross these rows at x 210 and 270, each within one pixel; a single
      // unaveraged row is used because a diagonal shifts sideways from row to row.
      EXPECT_NEAR(findLine(line, 210), 210, 1) << "diagonal at y " << y;
      EXPECT_NEAR(findLine(line, 270), 270, 1) << "diagonal at y " << y;
    }
  }
  // Horizontals, sampled half a pitch right of each column.
  for (int k = 0; k < 8; ++k) {
    // Columns 0 to 7 are sampled at x 30 to 450, between verticals.
    const int x = k * pitch + pitch / 2;
    std::vector<int> profile(boardRectH);
    for (int y = 0; y < boardRectH; ++y) profile[y] = row(x, y);
    for (int j = 0; j < 10; ++j)
      EXPECT_NEAR(findLine(profile, j * pitch), j * pitch, 1) << "horizontal " << j + 1 << " at x " << x;
  }
  // Where the river interrupts the verticals, the inner ones are gone.
  for (int k = 1; k < 8; ++k) {
    std::vector<int> profile(boardRectW);
    // y 246 is 6 pixels into the river gap; the same profile serves every k.
    for (int x = 0; x < boardRectW; ++x) profile[x] = column(x, 4 * pitch + 6);
    EXPECT_EQ(findLine(profile, k * pitch), -1) << "vertical " << k + 1 << " in the river";
  }
}

// Both scaling modes must keep lines within a pixel of where they are expected.
INSTANTIATE_TEST_SUITE_P(Resources, BoardGrid, testing::Values(Qt::FastTransformation, Qt::SmoothTransformation));

// Every interface language's catalogue is compiled in and Qt reads it.
TEST(Resources, TranslationCataloguesLoad) {
  for (const char* code : {"zh_CN", "zh_TW", "vi"}) {
    // Each catalogue must exist, load, and report the language code it was named with.
    const QString name = QStringLiteral(":/i18n/tavoli_%1.qm").arg(QLatin1String(code));
    EXPECT_TRUE(QFile::exists(name)) << code;
    QTranslator translator;
    EXPECT_TRUE(translator.load(name)) << code;
    EXPECT_EQ(translator.language(), QLatin1String(code)) << code;
  }
}

}  // namespace
