#include "game/engineanalysis.h"

#include <QStringList>

#include "board/rules.h"
#include "game/uciclient.h"

namespace tavoli {

EngineAnalysis::EngineAnalysis(QObject* parent) : QObject(parent) {}

EngineAnalysis::~EngineAnalysis() { end(); }

UciClient* EngineAnalysis::client() const { return client_.data(); }

void EngineAnalysis::start(const EnginePlayer& engine, const Board& start, Side firstMover, std::vector<Move> moves,
                           Side redSide) {
  if (engine_ && !(*engine_ == engine)) end();
  engine_ = engine;
  stop();
  start_ = start;
  firstMover_ = firstMover;
  moves_ = std::move(moves);
  red_ = redSide;
  board_ = start;
  side_ = firstMover;
  for (const Move& m : moves_) {
    applyMove(board_, m);
    side_ = static_cast<Side>(side_ ^ 1);
  }
  wanted_ = true;
  if (!client_.isNull()) {
    if (client_->state() == UciClient::State::Ready) sendSearch();
    return;  // still shaking hands: ready() sends it
  }
  auto* client = new UciClient(this);
  client_ = client;
  connect(client, &UciClient::ready, this, [this, client] {
    if (client != client_) return;
    client->applyOptions(engine_->options);
    if (wanted_) sendSearch();
  });
  connect(client, &UciClient::lineReceived, this, [this, client](const QString& line) {
    if (client == client_) onLine(line);
  });
  connect(client, &UciClient::failed, this, [this, client](const QString& message) {
    if (client != client_) return;
    end();
    emit failed(message);
  });
  client->start(engine.path, engine.arguments);
}

void EngineAnalysis::sendSearch() {
  client_->send(enginePositionCommand(start_, firstMover_, moves_, red_, engine_->rankBase));
  client_->send(QStringLiteral("go infinite"));
  searching_ = true;
}

void EngineAnalysis::stop() {
  wanted_ = false;
  if (!searching_ || client_.isNull()) return;
  searching_ = false;
  ++pendingStops_;
  client_->send(QStringLiteral("stop"));
}

void EngineAnalysis::end() {
  wanted_ = false;
  searching_ = false;
  pendingStops_ = 0;
  if (client_.isNull()) return;
  UciClient* client = client_.data();
  client_.clear();
  client->retire();
}

void EngineAnalysis::onLine(const QString& line) {
  if (line.startsWith(QLatin1String("bestmove"))) {
    // The answer to a stop, or a search that ended by itself (some engines
    // do, in a decided position, even when told to go on).
    if (pendingStops_ > 0) {
      --pendingStops_;
    } else {
      searching_ = false;
    }
    return;
  }
  if (pendingStops_ > 0 || !searching_ || !line.startsWith(QLatin1String("info "))) return;
  if (std::optional<AnalysisReport> report = reportOf(line, board_, side_, red_, engine_->rankBase))
    emit iterationFinished(*report);
}

std::optional<AnalysisReport> EngineAnalysis::reportOf(const QString& line, const Board& board, Side side,
                                                       Side redSide, int rankBase) {
  const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  AnalysisReport report;
  bool depth = false;
  bool score = false;
  qsizetype pv = -1;
  for (qsizetype i = 1; i + 1 < words.size(); ++i) {
    const QString& w = words[i];
    bool ok = false;
    if (w == u"depth") {
      report.depth = words[i + 1].toInt(&depth);
      ++i;
    } else if (w == u"multipv") {
      if (words[i + 1] != u"1") return std::nullopt;  // only the best line is shown
      ++i;
    } else if (w == u"score" && i + 2 < words.size()) {
      report.score.mate = words[i + 1] == u"mate";
      if (!report.score.mate && words[i + 1] != u"cp") return std::nullopt;
      report.score.value = words[i + 2].toInt(&ok);
      score = ok;
      i += 2;
    } else if (w == u"nodes") {
      report.nodes = words[i + 1].toULongLong(&ok);
      ++i;
    } else if (w == u"nps") {
      report.nps = words[i + 1].toULongLong(&ok);
      ++i;
    } else if (w == u"pv") {
      pv = i + 1;
      break;
    } else if (w == u"string" || w == u"lowerbound" || w == u"upperbound") {
      return std::nullopt;  // a remark, or a search not yet settled at this depth
    }
  }
  if (!depth || !score || pv < 0) return std::nullopt;
  Board walk = board;
  Side mover = side;
  for (qsizetype i = pv; i < words.size(); ++i) {
    const EngineMoveResult m = engineMoveFor(walk, mover, words[i], redSide, rankBase, QString());
    if (!m.move) break;
    report.line.push_back(*m.move);
    applyMove(walk, *m.move);
    mover = static_cast<Side>(mover ^ 1);
  }
  if (report.line.empty()) return std::nullopt;
  report.best = report.line.front();
  return report;
}

}  // namespace tavoli
