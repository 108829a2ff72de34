// Each prints its rows of the table.
#pragma once

namespace velbrin::bench {

void MeasureIdleCpu();
void MeasureLatencies();
void MeasureLoading();
void MeasureMemory();
void MeasurePlugIns();
void MeasureDrawing();

}  // namespace velbrin::bench
