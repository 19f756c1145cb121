/*
 * Qt main window over a FrmMain form: it builds the menus, toolbar, status bar, tree, splitter,
 * grid views and floating cell editors, naming each widget after the form's control. The
 * constructor builds the widgets and plugs the form's hooks. Load then runs Form_Load, creates the
 * FormBinder and GridEditors once, and syncs. After each sync, AfterSync rebuilds the tree when
 * its revision changed, letters the menus again and lays the panes out when a bar was toggled.
 * Window bounds are kept in QSettings as twips; LoadPosition sets them, and FitFrame trims them
 * once the window manager's frame is known. Calls from the core run inside the binder through
 * RunInForm.
 */
#include "mainwindow/qt/frmmainshell.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <cmath>
#include <cstdlib>

#include "core/numtext.h"
#include "core/paths.h"
#include "core/profile.h"
#include "mainwindow/mainlayout.h"
#include "mainwindow/mnemonics.h"
#include "mainwindow/qt/grideditors.h"
#include "mainwindow/qt/icons.h"
#include "widgets/screenfit.h"
#include "widgets/twips.h"

namespace rp {

using namespace mainform;

namespace {

// Used as both the organisation and the application name of QSettings; the bounds sit in its
// "Settings" group.
const char* const kSettingsApp = "KEVRA_8R";

// Passes the byte length explicitly, so the whole string is converted even if it holds a zero
// byte.
QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Toolbar positions 1..10: "" is a separator.
const char* const kToolBar[] = {"",       ToolNew,  ToolOpen,  ToolSave, "",
                                ToolRead, ToolPort, ToolWrite, "",       ToolAbout};

// The tree as the keyboard drives it: a key that moves the current node
// reports the node it reached; Enter and Space report the current node as
// a click.
class NodeTree : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    // Set by BuildPanes. movedByKey gets the node a key moved to, and pressedByKey gets the
    // current node on Return, Enter or Space. An empty function reports nothing.
    std::function<void(QTreeWidgetItem*)> movedByKey, pressedByKey;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // The keypad modifier is ignored, so keypad Enter counts as plain. With Shift, Ctrl or Alt
        // held, the key gets the tree's default handling instead.
        const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        const int k = e->key();
        if (plain && (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space)) {
            if (currentItem() && pressedByKey) pressedByKey(currentItem());
            e->accept();
            return;
        }
        // The current item is kept before the default handling, so only a key that changes it
        // reports a move. A key at either end of the tree, which leaves it unchanged, reports
        // nothing.
        QTreeWidgetItem* before = currentItem();
        QTreeWidget::keyPressEvent(e);
        if (currentItem() && currentItem() != before && movedByKey) movedByKey(currentItem());
    }
};

// Reads the value as number text with ParseNumber. An absent value, or text that does not parse,
// gives def.
double Number(const QVariant& v, double def) {
    if (!v.isValid()) return def;
    const auto n = ParseNumber(v.toString().toStdString());
    return n ? *n : def;
}

// The screen under the centre of `r`, else the primary one.
const QScreen* ScreenUnder(const QRect& r) {
    // screenAt gives null for a point off every screen. The primary screen then stands in, and it
    // may itself be null.
    const QScreen* screen = QGuiApplication::screenAt(r.center());
    return screen ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

// Each of the four bounds falls back to def on its own. For example, a missing MainTop alone still
// keeps the stored left, width and height.
WindowPlacement ReadWindowPlacement(const WindowPlacement& def) {
    QSettings s(kSettingsApp, kSettingsApp);
    s.beginGroup("Settings");
    WindowPlacement p;
    p.left = Number(s.value("MainLeft"), def.left);
    p.top = Number(s.value("MainTop"), def.top);
    p.width = Number(s.value("MainWidth"), def.width);
    p.height = Number(s.value("MainHeight"), def.height);
    return p;
}

void WriteWindowPlacement(const WindowPlacement& p) {
    QSettings s(kSettingsApp, kSettingsApp);
    s.beginGroup("Settings");
    // Written as float number text through PlainNumberText, the text that Number reads back.
    auto text = [](double v) { return Q(PlainNumberText(static_cast<float>(v))); };
    s.setValue("MainLeft", text(p.left));
    s.setValue("MainTop", text(p.top));
    s.setValue("MainWidth", text(p.width));
    s.setValue("MainHeight", text(p.height));
}

// Saves the width and height read at load while the client size stays within one pixel of its size
// when opened; otherwise it saves the current bounds. For example, opened at 800x600 and now
// 801x600 keeps the read size, while 803x600 saves the current one. Without a read placement, the
// current bounds are always saved.
WindowPlacement PlacementToSave(const WindowPlacement& now, QSize nowSize, const std::optional<WindowPlacement>& read,
                                QSize opened) {
    const QSize change = nowSize - opened;
    if (!read || std::abs(change.width()) > 1 || std::abs(change.height()) > 1) return now;
    WindowPlacement p = now;
    p.width = read->width;
    p.height = read->height;
    return p;
}

MainWindow::MainWindow(AppData& d, DialogOpeners& openers, QWidget* parent)
    : QMainWindow(parent), d_(d), openers_(openers), form_(d) {
    setObjectName(FrmMain::kName);
    setWindowIcon(WindowIcon());
    // No context menu of the main window: its toggles would hide the bars
    // behind the View ticks' back.
    setContextMenuPolicy(Qt::NoContextMenu);
    BuildMenus();
    BuildToolBar();
    BuildStatusBar();
    BuildPanes();
    // The minimum width is given in twips and converted to this window's pixels.
    setMinimumWidth(TwipsToPixelsX(this, kMinWindowWidth));

    // The form reaches back to this window through these hooks. CloseWindow posts close() with a
    // zero-time single shot, so closeEvent, which calls QueryClose on the form, runs only after
    // the form code that asked has returned.
    form_.SetHost(this);
    form_.dialogCalls = this;
    form_.hooks.LoadPosition = [this] { LoadPosition(); };
    form_.hooks.SavePosition = [this] { SavePosition(); };
    form_.hooks.CloseOtherWindows = [this] { openers_.CloseAll(); };
    form_.hooks.CloseWindow = [this] { QTimer::singleShot(0, this, [this] { close(); }); };
    form_.hooks.Layout = [this] { binder_->Sync(); };
}

MainWindow::~MainWindow() {
    // If the core's view still points at this window, it is set back to Seams().View.
    if (d_.Ui.View == this) d_.Ui.View = Seams().View;
    delete gridEditors_;  // it reads the binder
    gridEditors_ = nullptr;
    delete binder_;
    binder_ = nullptr;
    // The grids belong to the form, which goes before the widgets do.
    for (auto* g : grids_) g->Attach(nullptr);
}

void MainWindow::BuildMenus() {
    QMenu* menu = nullptr;
    // kMenuBar is walked in order: a Menu row starts a top menu, and Separator and Entry rows go
    // into the latest one. The table must therefore begin with a Menu row.
    for (const MenuItem& m : kMenuBar) {
        if (m.row == MenuRow::Menu) {
            menu = menuBar()->addMenu(QString());
            menu->setObjectName(m.name);
        } else if (m.row == MenuRow::Separator) {
            menu->addSeparator();
        } else {
            // Entries start without text; ApplyMnemonics gives them their captions. Only the
            // toolbar and status-bar View entries are checkable.
            QAction* a = menu->addAction(QString());
            a->setObjectName(m.name);
            a->setShortcutContext(Qt::WindowShortcut);
            if (std::string(m.name) == ViewToolBar || std::string(m.name) == ViewStatusBar) a->setCheckable(true);
        }
    }
    // F10 opens the first menu, as Alt with a menu's letter opens that one.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    // Activates the first visible, enabled top-level menu. If there is none, F10 does nothing.
    connect(f10, &QShortcut::activated, this, [this] {
        for (QAction* a : menuBar()->actions()) {
            if (a->isVisible() && a->isEnabled()) {
                menuBar()->setActiveAction(a);
                return;
            }
        }
    });
}

void MainWindow::ApplyMnemonics() {
    if (!englishTexts_) {
        // The English texts are loaded on the first call only. A file that fails to load leaves an
        // empty profile.
        auto english = ProfileData::Load(ShippedPath(d_, "/language/english.ini"));
        englishTexts_ = std::make_shared<ProfileData>(english ? std::move(*english) : ProfileData());
    }
    // Each caption pairs the form's current text of the control with its English text, read from
    // the OTHER section under the entry's menu text key.
    auto caption = [this](const std::string& name) -> MnemonicCaption {
        const std::string key = std::to_string(FrmMain::MenuTextKey(name));
        return {form_.C(name).text, ReadProfileValue(*englishTexts_, "OTHER", key, kProfileBufferSize)};
    };
    std::vector<MnemonicCaption> tops;
    for (const MenuItem& m : kMenuBar)
        if (m.row == MenuRow::Menu) tops.push_back(caption(m.name));
    // The top-level titles are lettered together as one set, in kMenuBar order.
    const std::vector<std::string> topTexts = WithMnemonics(tops);
    // Each menu's entries are lettered among themselves, once the next menu
    // (or the end of the bar) is reached.
    QMenu* menu = nullptr;
    std::size_t top = 0;
    std::vector<MnemonicCaption> entries;
    std::vector<QAction*> actions;
    // Letters the collected entries of the menu just finished, then empties both lists. It runs
    // before each new menu and once more after the loop for the last menu. A text is set only when
    // it differs.
    auto letterEntries = [&] {
        const std::vector<std::string> texts = WithMnemonics(entries);
        for (std::size_t k = 0; k < actions.size(); ++k)
            if (actions[k]->text() != Q(texts[k])) actions[k]->setText(Q(texts[k]));
        entries.clear();
        actions.clear();
    };
    for (const MenuItem& m : kMenuBar) {
        if (m.row == MenuRow::Menu) {
            letterEntries();
            menu = menuBar()->findChild<QMenu*>(m.name);
            // topTexts holds one text per Menu row in the same order, so top advances in step with
            // this loop.
            const QString title = Q(topTexts[top++]);
            if (menu && menu->title() != title) menu->setTitle(title);
        } else if (m.row == MenuRow::Entry && menu) {
            // Entries are found by object name among the menu's actions. An entry with no action
            // adds nothing, which keeps entries and actions the same length.
            for (QAction* a : menu->actions())
                if (a->objectName() == m.name) {
                    entries.push_back(caption(m.name));
                    actions.push_back(a);
                }
        }
    }
    letterEntries();
}

void MainWindow::BuildToolBar() {
    // The bar can be neither moved nor floated, and its own toggle action is hidden, so only the
    // View entry shows or hides it.
    QToolBar* bar = addToolBar(QString());
    bar->setObjectName(ToolBar);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->toggleViewAction()->setVisible(false);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const char* key : kToolBar) {
        // An empty key marks a separator; every other key adds an icon button named by that key.
        if (!*key) {
            bar->addSeparator();
            continue;
        }
        // Icon only: a button without a tool tip (the port's) shows none.
        QAction* a = bar->addAction(ToolIcon(key), QString());
        a->setObjectName(key);
    }
}

void MainWindow::BuildStatusBar() {
    QStatusBar* sb = new QStatusBar(this);
    sb->setObjectName(StatusBar);
    setStatusBar(sb);
    // The status label takes the stretch, while the date and time stay at the right in the
    // locale's short format.
    auto* status = new QLabel(QStringLiteral("Status"), sb);
    statusDate_ = new QLabel(sb);
    statusTime_ = new QLabel(sb);
    sb->addWidget(status, 1);
    sb->addPermanentWidget(statusDate_);
    sb->addPermanentWidget(statusTime_);
    clock_ = new QTimer(this);
    auto tick = [this] {
        statusDate_->setText(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
        statusTime_->setText(QLocale().toString(QTime::currentTime(), QLocale::ShortFormat));
    };
    connect(clock_, &QTimer::timeout, this, tick);
    // The first tick runs at once, so the labels are filled before the first one-second timeout.
    tick();
    clock_->start(1000);
}

void MainWindow::BuildPanes() {
    central_ = new QWidget(this);
    setCentralWidget(central_);
    // Resizes of the central widget reach eventFilter, which lays the panes out again.
    central_->installEventFilter(this);
    auto* tree = new NodeTree(central_);
    tree_ = tree;
    tree_->setObjectName(Tree);
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    // As wide as its widest item: a narrow pane scrolls sideways, never cuts.
    tree_->header()->setStretchLastSection(false);
    tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Both a mouse click and Enter or Space run this, and the form's node click runs through the
    // binder.
    auto click = [this](QTreeWidgetItem* item) {
        // Take the key now: the command may rebuild the tree.
        const std::string key = item->data(0, Qt::UserRole).toString().toStdString();
        binder_->Run([this, key] { form_.tvTreeView_NodeClick(key); });
    };
    connect(tree_, &QTreeWidget::itemClicked, this, [click](QTreeWidgetItem* item, int) { click(item); });
    tree->pressedByKey = click;
    // Moving onto a node that shows a list shows it; a node that opens a
    // dialog or runs a command waits for Enter or a click.
    tree->movedByKey = [click](QTreeWidgetItem* item) {
        // Only a node that shows a list reacts to a key move.
        if (FrmMain::IsListNode(item->data(0, Qt::UserRole).toString().toStdString())) click(item);
    };
    // imgSplitter_ is the grab strip between the tree and the grids. picSplitter_ is the grey bar
    // that follows the mouse while dragging, hidden otherwise.
    imgSplitter_ = new QWidget(central_);
    imgSplitter_->setObjectName(Splitter);
    imgSplitter_->setCursor(Qt::SplitHCursor);
    imgSplitter_->installEventFilter(this);
    picSplitter_ = new QWidget(central_);
    picSplitter_->setObjectName(SplitterDrag);
    picSplitter_->setAutoFillBackground(true);
    QPalette pal = picSplitter_->palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    picSplitter_->setPalette(pal);
    picSplitter_->hide();
    // One view per grid, in Grids order. Only the channel and VFO grids stretch their last column.
    for (int i = 0; i < kGridCount; ++i) {
        auto* g = new TextGridView(central_);
        g->setObjectName(Q(Grids[i]));
        g->SetLastColumnStretches(i == kChannelGrid || i == kVfoGrid);
        grids_[static_cast<std::size_t>(i)] = g;
    }
    // The floating editors over the cells, hidden until the grid editing
    // opens them.
    QWidget* chView = grids_[0]->viewport();
    // The editors are children of the channel grid's viewport, so they are placed in its
    // coordinates and clipped to it.
    for (const char* name : {RxBox, TxBox, NameBox}) {
        auto* e = new QLineEdit(chView);
        e->setObjectName(name);
        e->hide();
    }
    for (const char* name : {StepList, BandwidthList, PowerList, DecodeTypeList, EncodeTypeList, DecodeCtcssList,
                             EncodeCtcssList, DecodeDcsList, EncodeDcsList, OptSigList}) {
        auto* c = new QComboBox(chView);
        c->setObjectName(name);
        // An open list shows at most 16 items before it scrolls.
        c->setMaxVisibleItems(16);
        c->hide();
    }
    auto* bank = new QListWidget(chView);
    bank->setObjectName(BankChecks);
    // The bank list's fixed height is 1680 twips converted to pixels.
    bank->setFixedHeight(TwipsToPixelsY(this, 1680));
    bank->hide();
    const char* const texts[] = {VfoBox, RadioBox, AirBandBox};
    // The VFO, broadcast and air-band boxes go into the viewports of grids 1, 2 and 3, in that
    // order.
    for (int i = 0; i < 3; ++i) {
        auto* e = new QLineEdit(grids_[static_cast<std::size_t>(i + 1)]->viewport());
        e->setObjectName(texts[i]);
        e->hide();
    }
}

void MainWindow::Load() {
    // Form_Load runs before the first binder exists, so RunInForm calls made during it run
    // directly. Binder and GridEditors are made only on the first Load, GridEditors after the
    // binder it is given.
    form_.Form_Load();
    if (!binder_) {
        binder_ = new FormBinder(form_, this, nullptr);
        binder_->SetHandleClose(false);
        connect(binder_, &FormBinder::synced, this, [this] { AfterSync(); });
        gridEditors_ = new GridEditors(form_, *binder_, grids_, this);
    }
    binder_->Sync();
    // The keyboard starts in the channel grid, on its current cell.
    grids_[0]->setFocus(Qt::OtherFocusReason);
}

void MainWindow::RunInForm(const std::function<void()>& f) {
    if (binder_) {
        binder_->Run(f);
    } else {
        f();
    }
}

void MainWindow::AfterSync() {
    // The tree is rebuilt only when the form's revision differs from the one last built. The
    // mnemonics are checked on every sync.
    if (treeRevision_ != form_.treeRevision) RebuildTree();
    ApplyMnemonics();
    // A pane layout is done only when either bar's visibility changed since the last sync.
    const bool tb = form_.C(ToolBar).visible, sb = form_.C(StatusBar).visible;
    if (tb != toolbarShown_ || sb != statusShown_) {
        toolbarShown_ = tb;
        statusShown_ = sb;
        // The central widget's resize lays the panes out again; do it now
        // as well for a window not yet shown.
        SizeControls();
    }
}

void MainWindow::RebuildTree() {
    treeRevision_ = form_.treeRevision;
    tree_->clear();
    std::map<std::string, QTreeWidgetItem*> items;
    for (const TreeNode& n : form_.TreeNodes()) {
        QTreeWidgetItem* item = nullptr;
        auto parent = items.find(n.parent);
        // Nodes must come parents first. A node with an empty or not yet seen parent key becomes a
        // top-level item, and a repeated key makes later children attach to its latest item.
        if (n.parent.empty() || parent == items.end()) {
            item = new QTreeWidgetItem(tree_);
        } else {
            item = new QTreeWidgetItem(parent->second);
        }
        item->setText(0, Q(n.text));
        item->setData(0, Qt::UserRole, Q(n.key));
        // A disabled node is still shown but cannot be clicked or made current.
        if (!n.enabled) item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        items[n.key] = item;
        if (n.expanded) item->setExpanded(true);
    }
    tree_->clearSelection();
    // After a rebuild, no node is selected or current.
    tree_->setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
    // Until the user drags the splitter, the tree's pane starts wide enough
    // for its widest item in the current language.
    if (!splitterDragged_) {
        tree_->resizeColumnToContents(0);
        // The column width plus the frame on both sides, converted to twips and never below
        // kStartTreeWidth.
        const int need = tree_->columnWidth(0) + 2 * tree_->frameWidth();
        splitterX_ = std::max(kStartTreeWidth, PixelsToTwipsX(this, need));
        SizeControls();
    }
}

void MainWindow::SizeControls() {
    if (!central_) return;
    // All sizes go to rp::SizeControls in twips, and its layout comes back converted to pixels.
    const double outer = PixelsToTwipsX(this, frameGeometry().width());
    const double cw = PixelsToTwipsX(this, central_->width());
    const double ch = PixelsToTwipsY(this, central_->height());
    const PaneLayout l = rp::SizeControls(splitterX_, outer, cw, ch);
    auto px = [this](double t) { return TwipsToPixelsX(this, t); };
    auto py = [this](double t) { return TwipsToPixelsY(this, t); };
    tree_->setGeometry(0, 0, px(l.treeWidth), py(l.treeHeight));
    // The splitter strip fills the gap from the tree's right edge to the grids' left edge, as tall
    // as the tree.
    imgSplitter_->setGeometry(px(l.treeWidth), 0, px(l.gridLeft) - px(l.treeWidth), py(l.treeHeight));
    // Every grid view gets the same rectangle to the right of the splitter.
    for (auto* g : grids_) g->setGeometry(px(l.gridLeft), 0, px(l.gridWidth), py(l.gridHeight));
}

void MainWindow::DragSplitterTo(double twips) {
    const double outer = PixelsToTwipsX(this, frameGeometry().width());
    // Once dragged, RebuildTree no longer sizes the tree's pane to its widest item.
    splitterX_ = SplitterDragPosition(twips, outer);
    splitterDragged_ = true;
    SizeControls();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == central_ && event->type() == QEvent::Resize) SizeControls();
    if (watched == imgSplitter_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // A press shows the grey bar at the strip's place, half its width and 20 twips
            // shorter. The strip's mouse events are consumed and do not reach the base class.
            form_.SplitterMoving = true;
            picSplitter_->setGeometry(imgSplitter_->x(), imgSplitter_->y(), std::max(1, imgSplitter_->width() / 2),
                                      std::max(1, imgSplitter_->height() - TwipsToPixelsY(this, 20)));
            picSplitter_->show();
            picSplitter_->raise();
            return true;
        case QEvent::MouseMove:
            if (form_.SplitterMoving) {
                const auto* me = static_cast<QMouseEvent*>(event);
                // The mouse x is relative to the strip, so adding the strip's x gives a position
                // in the central widget. That position goes through SplitterDragPosition before
                // the bar moves.
                const double p = PixelsToTwipsX(this, imgSplitter_->x() + me->position().toPoint().x());
                const double at = SplitterDragPosition(p, PixelsToTwipsX(this, frameGeometry().width()));
                picSplitter_->move(TwipsToPixelsX(this, at), picSplitter_->y());
            }
            return true;
        case QEvent::MouseButtonRelease:
            if (form_.SplitterMoving) {
                // On release, the grey bar's left edge becomes the new splitter position.
                splitterX_ = PixelsToTwipsX(this, picSplitter_->x());
                splitterDragged_ = true;
                picSplitter_->hide();
                form_.SplitterMoving = false;
                SizeControls();
            }
            return true;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::Open(std::unique_ptr<Form> child, std::function<void()> onClosed) {
    // onClosed, if given, runs inside the form through RunInForm after the child dialog closes.
    openers_.Open(std::move(child), this, [this, onClosed] {
        if (onClosed) RunInForm(onClosed);
    });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A form already closed lets the window go without asking again.
    if (form_.Closed()) {
        event->accept();
        return;
    }
    bool ok = true;
    RunInForm([&] { ok = form_.QueryClose(); });
    // A QueryClose of false ignores the event, so the window stays open and Closing is not called.
    if (!ok) {
        event->ignore();
        return;
    }
    form_.Closing();
    event->accept();
}

void MainWindow::LoadPosition() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    // With no primary screen, the default size is taken from a 1024x768 rectangle.
    const QRect sg = primary ? primary->geometry() : QRect(0, 0, 1024, 768);
    WindowPlacement def;
    def.width = PixelsToTwipsX(this, sg.width());
    def.height = PixelsToTwipsY(this, sg.height());
    const WindowPlacement p = ReadWindowPlacement(def);
    QRect r(TwipsToPixelsX(this, p.left), TwipsToPixelsY(this, p.top), TwipsToPixelsX(this, p.width),
            TwipsToPixelsY(this, p.height));
    // The bounds are kept at least the window's minimum width and 200 pixels tall.
    r.setWidth(std::max(r.width(), minimumWidth()));
    r.setHeight(std::max(r.height(), 200));
    // Bounds saved at another scale or on a larger screen are brought onto
    // the screen they are on.
    if (const QScreen* screen = ScreenUnder(r)) {
        const QRect avail = UsableArea(*screen);
        // On a screen narrower than the minimum width, that minimum is lowered so the fitted
        // bounds are allowed.
        if (minimumWidth() > avail.width()) setMinimumWidth(avail.width());
        r = FitToScreen(r, avail);
    }
    // Outer bounds; the window system adds its frame once the window is
    // shown, and the frame is fitted to them then (FitFrame).
    resize(r.size());
    move(r.topLeft());
    // FitFrame takes over from here. bounds_ is cleared so showEvent records the first shown
    // geometry, and read_ and openedSize_ feed PlacementToSave.
    framePending_ = true;
    bounds_ = QRect();
    read_ = p;
    openedSize_ = size();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The bounds the window first shows with, not framed yet, are the outer
    // bounds it is meant to have.
    if (framePending_ && bounds_.isNull()) bounds_ = geometry();
    FitFrame();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    FitFrame();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FitFrame();
}

void MainWindow::FitFrame() {
    if (!framePending_ || bounds_.isNull() || !isVisible()) return;
    // A window manager frames the window after it is shown, and the first
    // move or resize after that tells the frame; without one there is none.
    const QSize frame = frameGeometry().size() - size();
    // No frame yet: framePending_ stays set, and a later move or resize tries again.
    if (frame.isNull()) return;
    framePending_ = false;
    const QScreen* screen = ScreenUnder(bounds_);
    const QRect outer = screen ? FitToScreen(bounds_, UsableArea(*screen)) : bounds_;
    // At a fractional scale the frame's margins come rounded to whole
    // pixels, and the frame may be up to a pixel larger than told.
    const double scale = devicePixelRatioF();
    // At a fractional scale one pixel is also taken off. For example, at 1.25 with outer 1000x700
    // and a 16x39 frame, the client becomes 983x660; at scale 2 it would be 984x661. The client
    // never drops below 1x1.
    const int slack = std::abs(scale - std::round(scale)) > 1e-6 ? 1 : 0;
    const QSize client = (outer.size() - frame - QSize(slack, slack)).expandedTo(QSize(1, 1));
    if (minimumWidth() > client.width()) setMinimumWidth(client.width());
    resize(client);
    move(outer.topLeft());
    // The fitted client size becomes the reference PlacementToSave compares against.
    openedSize_ = size();
}

void MainWindow::SavePosition() {
    // A minimized window saves nothing. Otherwise the outer frame's bounds are stored in twips.
    if (isMinimized()) return;
    const QRect r = frameGeometry();
    WindowPlacement p;
    p.left = PixelsToTwipsX(this, r.x());
    p.top = PixelsToTwipsY(this, r.y());
    p.width = PixelsToTwipsX(this, r.width());
    p.height = PixelsToTwipsY(this, r.height());
    WriteWindowPlacement(PlacementToSave(p, size(), read_, openedSize_));
}

// ---- calls from the core and the dialogs ----

void MainWindow::ReShowListByData(int listType) { RunInForm([&] { form_.ReShowListByData(listType); }); }
// Each call from the core or a dialog runs inside the form through RunInForm.
void MainWindow::ReShowRadioListByData() { RunInForm([&] { form_.ReShowRadioListByData(); }); }
void MainWindow::ReShowAMListByData() { RunInForm([&] { form_.ReShowAMListByData(); }); }
void MainWindow::LoadShowByModel() { RunInForm([&] { form_.LoadShowByModel(); }); }
void MainWindow::LoadShowTree() { RunInForm([&] { form_.LoadShowTree(); }); }
void MainWindow::ReShowGrid() { RunInForm([&] { form_.ReShowGrid(); }); }
void MainWindow::Form_ReLoad() { RunInForm([&] { form_.Form_ReLoad(); }); }
void MainWindow::ReShowGrid(int type, int row, int col) {
    RunInForm([&] { form_.ReShowGrid(type, row, col); });
}
SaveOutcome MainWindow::mnuFileSave_Click() {
    // r starts as Cancelled and takes the form's outcome when the save runs.
    SaveOutcome r = SaveOutcome::Cancelled;
    RunInForm([&] { r = form_.mnuFileSave_Click(); });
    return r;
}

}  // namespace rp
