#pragma once

#include <QGroupBox>

namespace tarrowby {

// A frame whose caption is any text, shown as plain text and cut with an
// ellipsis to the frame's width. The caption never sizes the frame: only
// what the frame holds does, so a long caption (or one whose "&"s a plain
// caption doubles) never widens the window, not even a pixel at a time.
class CaptionFrame : public QGroupBox {
    Q_OBJECT
  public:
    explicit CaptionFrame(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void ShowCaption();

    QString caption_;
};

}  // namespace tarrowby
