#pragma once
// The start-up title sequence as a model: three labels slide into place on a
// fast timer, then a two-second pause ends it. The window only paints the
// positions and drives the timers.
namespace velda {

class TitleSequence {
 public:
  static constexpr int kTickMilliseconds = 4;
  static constexpr int kPauseMilliseconds = 2000;
  static constexpr int kVersionLeft = 250;

  void start(int clientWidth, int clientHeight);

  // One tick of the movement timer. Returns false once the movement is over
  // (the first label's left edge is 20 or less); the pause starts then.
  bool tick();

  bool moving() const { return moving_; }
  int firstLeft() const { return firstLeft_; }    // "Geotechnisch - geologische"
  int secondLeft() const { return secondLeft_; }  // "Daten - Erfassung"
  int thirdTop() const { return thirdTop_; }      // "VELDA"
  int firstWidth() const { return clientWidth_ - 15; }
  int thirdWidth() const { return clientWidth_ - 20; }

 private:
  int clientWidth_ = 0;
  int firstLeft_ = 0;
  int secondLeft_ = 0;
  int thirdTop_ = 0;
  bool moving_ = false;
};

}  // namespace velda
