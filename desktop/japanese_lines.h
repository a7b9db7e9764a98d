#pragma once

typedef struct _PangoLayout PangoLayout;

namespace desktop {

// Breaks a laid-out text's lines as Japanese is typeset, beyond Pango's own rules: no line starts
// with a closing mark, a small kana or a long-vowel mark and none ends with an opening mark; a
// short note in brackets, "(過去分詞)", stays on one line; no paragraph ends in a line of one or
// two characters; and a short paragraph (a gloss, a meaning
// line) keeps its words whole, breaking after its 「、」 where it can, else between words (a kanji
// or katakana word with the kana that follow it). Where a short paragraph's words cannot fit the
// width, it breaks as a long one does. The layout's text, width and attributes must be set.
void breakAsJapanese(PangoLayout* layout);

// Whether a line may start with the character (closing marks, small kana and the like may not).
bool mayStartLine(char32_t c);

}  // namespace desktop
