// The plain byte loop: every byte of the file through the line assembly, in
// file order, with ScanState read before each one. It is the reference the
// fast loop is tested against.
#pragma once

#include "core/dictionary_source.h"
#include "core/line_assembly.h"

namespace wf {

void RunPlainByteLoop(DictionarySource& source, bool lingoPad, LineAssembler& assembler);

}  // namespace wf
