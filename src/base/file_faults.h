#pragma once
// A seam for tests: a test can make one step of the file layer fail with a
// chosen error number, as a full or failing disk would, and see that nothing
// stored is lost. The program itself never sets a fault; a fault holds only
// on the thread that set it and only while its object lives.
namespace velda {

enum class FileStep { Write, Flush, Rename, FlushFolder };

class InjectedFileFault {
 public:
  InjectedFileFault(FileStep step, int errorNumber);
  ~InjectedFileFault();
  InjectedFileFault(const InjectedFileFault&) = delete;
  InjectedFileFault& operator=(const InjectedFileFault&) = delete;

 private:
  friend int injectedFileFault(FileStep step);
  FileStep step_;
  int errorNumber_;
  const InjectedFileFault* outer_;
};

// The error number a test set for this step on this thread, 0 when none.
int injectedFileFault(FileStep step);

}  // namespace velda
