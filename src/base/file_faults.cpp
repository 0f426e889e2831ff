#include "base/file_faults.h"

namespace velda {
namespace {

// Only InjectedFileFault sets this, and only for its own lifetime.
thread_local const InjectedFileFault* innermostFault = nullptr;

}  // namespace

InjectedFileFault::InjectedFileFault(FileStep step, int errorNumber)
    : step_(step), errorNumber_(errorNumber), outer_(innermostFault) {
  innermostFault = this;
}

InjectedFileFault::~InjectedFileFault() { innermostFault = outer_; }

int injectedFileFault(FileStep step) {
  for (auto* fault = innermostFault; fault; fault = fault->outer_)
    if (fault->step_ == step) return fault->errorNumber_;
  return 0;
}

}  // namespace velda
