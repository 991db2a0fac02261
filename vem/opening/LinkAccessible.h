#pragma once

class QLabel;

// Makes a label that acts as a link (it opens something on a click, on Enter or on Space)
// known to screen readers as a link of that name that can be pressed; pressing it is a
// Space key press on the label.
void MarkAsLink(QLabel& label);
