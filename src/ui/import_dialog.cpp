// The options of an imported benchmark map, in a small dialog: how the source is resampled and
// which part of it is used. Its fields start at the importer's defaults, which need no answer.
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include "import/map_text.h"
#include "ui/dialogs.h"

namespace contournav {
namespace {

// The constructor copies the options into the fields and Fill copies them back, so the caller's
// options stay as they were while the dialog is open. The fields are children of the dialog and go
// with it.
class ImportDialog : public QDialog {
  // Gives tr this class's own translation context without Q_OBJECT; the inherited tr would look
  // under QDialog.
  Q_DECLARE_TR_FUNCTIONS(contournav::ImportDialog)

 public:
  ImportDialog(QWidget* owner, const ImportOptions& options,
               const std::optional<SourceSize>& source)
      : QDialog(owner) {
    setWindowTitle(tr("Импорт карты"));
    auto* form = new QFormLayout(this);
    auto* size = new QLabel(
        source
            ? tr("Размер исходной карты, в клетках: %1 × %2").arg(source->Width).arg(source->Height)
            : tr("Размер исходной карты: не прочитан"),
        this);
    size->setObjectName(QStringLiteral("sourceSizeLabel"));
    form->addRow(size);
    scale_ = new QSpinBox(this);
    scale_->setRange(0, 64);
    // Shown in place of the minimum, so a scale of 0 reads as this text.
    scale_->setSpecialValueText(tr("подобрать"));
    scale_->setValue(options.Scale);
    form->addRow(tr("Масштаб, во сколько раз:"), scale_);
    upsample_ = new QCheckBox(tr("увеличить, а не уменьшить"), this);
    upsample_->setChecked(options.Upsample);
    form->addRow(QString(), upsample_);
    fraction_ = new QDoubleSpinBox(this);
    fraction_->setRange(0.01, 1.0);
    fraction_->setSingleStep(0.05);
    // The box keeps two decimals by default, so 0.333 would come back from Fill as 0.33.
    fraction_->setValue(options.FreeFraction);
    form->addRow(tr("Доля проходимых клеток для свободной:"), fraction_);
    auto* window = new QHBoxLayout;
    // The order here is the order on screen and must match the row's label.
    for (QSpinBox** box : {&x_, &y_, &width_, &height_}) {
      *box = new QSpinBox(this);
      (*box)->setRange(0, kMaxSourceSide);
      window->addWidget(*box);
    }
    width_->setSpecialValueText(tr("вся"));
    height_->setSpecialValueText(tr("вся"));
    if (options.Window) {
      x_->setValue(options.Window->X);
      y_->setValue(options.Window->Y);
      width_->setValue(options.Window->Width);
      height_->setValue(options.Window->Height);
    }
    form->addRow(tr("Часть карты (x, y, ширина, высота):"), window);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
  }

  void Fill(ImportOptions& options) const {
    options.Scale = scale_->value();
    // The tick counts only with a scale that was given: ticked at scale 0, it is stored as false.
    options.Upsample = upsample_->isChecked() && options.Scale > 0;
    options.FreeFraction = fraction_->value();
    options.Window.reset();
    // A window needs both sides. With a width of 100 and a height of 0 none is set, and x and y
    // are dropped too.
    if (width_->value() > 0 && height_->value() > 0) {
      options.Window = SourceWindow{x_->value(), y_->value(), width_->value(), height_->value()};
    }
  }

 private:
  QSpinBox* scale_ = nullptr;
  QCheckBox* upsample_ = nullptr;
  QDoubleSpinBox* fraction_ = nullptr;
  QSpinBox* x_ = nullptr;
  QSpinBox* y_ = nullptr;
  QSpinBox* width_ = nullptr;
  QSpinBox* height_ = nullptr;
};

}  // namespace

// The options change only when the dialog is accepted; after a cancel they are as the caller
// passed them, and ImportFile stops before it asks about unsaved work.
bool StandardDialogs::AskImportOptions(QWidget* owner, ImportOptions& options,
                                       const std::optional<SourceSize>& source) {
  ImportDialog dialog(owner, options, source);
  if (dialog.exec() != QDialog::Accepted) return false;
  dialog.Fill(options);
  return true;
}

}  // namespace contournav
