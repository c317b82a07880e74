#include "library/FileDialog.h"

#include "library/FileChooserLauncher.h"
#include "library/SafeFileWriter.h"
#include "widgets/LookDrawingHelpers.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <vector>

namespace
{
int browserFlags (FileDialog::Mode mode) noexcept
{
    return (mode == FileDialog::Mode::save ? juce::FileBrowserComponent::saveMode : juce::FileBrowserComponent::openMode)
         | juce::FileBrowserComponent::canSelectFiles;
}

/** The first child of the type among the component's own children. */
template <typename ChildType>
ChildType* childOfType (juce::Component& parent)
{
    for (auto* child : parent.getChildren())
        if (auto* typed = dynamic_cast<ChildType*> (child))
            return typed;

    return nullptr;
}

const juce::String ellipsis (juce::CharPointer_UTF8 ("\xe2\x80\xa6"));

/** The extension of the one kind of file a pattern takes ("*.a6p": ".a6p"); empty for any other
    pattern. */
juce::String extensionOfPattern (const juce::String& pattern)
{
    const auto trimmed = pattern.trim();
    const auto extension = trimmed.substring (1);
    return trimmed.startsWith ("*.") && extension.length() > 1 && ! extension.containsAnyOf ("*?;, ") ? extension : juce::String();
}

/** A file below the program's own file, which is no folder. */
juce::File inNoFolder()
{
    return juce::File::getSpecialLocation (juce::File::currentExecutableFile).getChildFile ("none");
}

/** Widths of texts in one font, each measured once. */
class TextWidths
{
public:
    explicit TextWidths (const juce::Font& fontToUse) : font (fontToUse) {}

    float of (const juce::String& text)
    {
        if (! known.contains (text))
        {
            juce::GlyphArrangement glyphs;
            glyphs.addLineOfText (font, text, 0.0f, 0.0f);
            known.set (text, glyphs.getBoundingBox (0, -1, true).getWidth());
        }

        return known[text];
    }

private:
    const juce::Font& font;
    juce::HashMap<juce::String, float> known;
};

bool isSeparator (juce::juce_wchar c)
{
    return c == '/' || c == juce::File::getSeparatorChar();
}

/** The text broken into lines about as wide as the width, only after a space or a path
    separator: each piece goes on the line before unless its width beside the line's (a space
    at its end not counted) would pass the width. A piece wider than the width stands alone on
    its line. The lines keep every character, so that together they are the text. */
/** The text cut after each character that ends a piece, each piece with that character at its
    end; the last piece is what follows the last such character, where anything does. */
template <typename EndsAPiece>
juce::StringArray piecesOf (const juce::String& text, EndsAPiece&& endsAPiece)
{
    juce::StringArray pieces;
    juce::String piece;

    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        piece += juce::String::charToString (c);

        if (endsAPiece (c))
        {
            pieces.add (piece);
            piece.clear();
        }
    }

    if (piece.isNotEmpty())
        pieces.add (piece);

    return pieces;
}

juce::StringArray breakIntoLines (const juce::String& text, TextWidths& widths, float width)
{
    juce::StringArray lines;
    juce::String line;
    auto lineWidth = 0.0f;

    for (const auto& piece : piecesOf (text, [] (juce::juce_wchar c) { return c == ' ' || isSeparator (c); }))
    {
        if (line.isNotEmpty() && lineWidth + widths.of (piece.trimEnd()) > width)
        {
            lines.add (line);
            line.clear();
            lineWidth = 0.0f;
        }

        line += piece;
        lineWidth += widths.of (piece);
    }

    if (line.isNotEmpty())
        lines.add (line);

    return lines;
}

/** A path's parts, each with the separator after it ("/", "home/", "Pad"). */
juce::StringArray partsOfPath (const juce::String& path)
{
    return piecesOf (path, isSeparator);
}

/** The lines of a refusal at a width: the sentence as it stands on two lines where it fits
    there; else with the path it names shortened in its middle, whole folders left out first
    (the first and the last parts stay), then characters, until it fits. Only where the words
    of the sentence alone take more than two lines do the lines grow to what they take. Each
    line is measured whole before it is taken as fitting. */
juce::StringArray layOutRefusal (const juce::String& why, const juce::String& path, const juce::Font& font, float width)
{
    TextWidths widths (font);
    const auto at = path.isEmpty() ? -1 : why.indexOf (path);

    if (at < 0)
        return breakIntoLines (why, widths, width);

    const auto before = why.substring (0, at);
    const auto after = why.substring (at + path.length());
    const auto withPath = [&] (const juce::String& shown) { return breakIntoLines (before + shown + after, widths, width); };
    const auto limit = juce::jmax (2, withPath (ellipsis).size());
    const auto fits = [&] (const juce::StringArray& lines)
    {
        return lines.size() <= limit
            && std::all_of (lines.begin(), lines.end(), [&] (const juce::String& line) { return widths.of (line.trimEnd()) <= width; });
    };

    if (auto whole = withPath (path); fits (whole))
        return whole;

    const auto parts = partsOfPath (path);

    for (int kept = parts.size() - 1; kept >= 2; --kept)
    {
        const auto head = kept / 2, tail = kept - head;
        const auto shown = parts.joinIntoString ({}, 0, head) + ellipsis + juce::File::getSeparatorString()
                         + parts.joinIntoString ({}, parts.size() - tail, tail);

        if (auto lines = withPath (shown); fits (lines))
            return lines;
    }

    // A name too long for the line on its own: characters out of the middle of the path, as
    // few as will do.
    const auto shortenedTo = [&path] (int kept)
    {
        const auto head = kept / 3;
        return path.substring (0, head) + ellipsis + path.substring (path.length() - (kept - head));
    };

    auto lines = withPath (ellipsis);

    for (int low = 1, high = path.length() - 1; low <= high;)
    {
        const auto kept = (low + high) / 2;

        if (auto tried = withPath (shortenedTo (kept)); fits (tried))
        {
            lines = tried;
            low = kept + 1;
        }
        else
        {
            high = kept - 1;
        }
    }

    return lines;
}

/** One entry of a folder, as it was when the folder was read. */
struct ListedEntry
{
    juce::String name;
    bool isFolder = false;
    juce::int64 size = 0;
    juce::Time modified;
};

/** Reads folders on a thread of its own: a folder's folders, and the files its filter takes,
    sorted as the framework sorts its list, handed over once the whole folder has been read. A
    read asked for later ends the one under way, whose entries are never handed over. */
class FolderReader final : private juce::Thread
{
public:
    /** Called on the reading thread with the number of the read and its entries. */
    using Delivery = std::function<void (int read, std::vector<ListedEntry>)>;

    FolderReader (std::shared_ptr<const juce::FileFilter> filterToUse, Delivery deliveryToUse)
        : juce::Thread ("Orvane folder reader"), filter (std::move (filterToUse)), deliver (std::move (deliveryToUse))
    {
    }

    ~FolderReader() override
    {
        signalThreadShouldExit();
        wake.signal();
        stopThread (10000);
    }

    void read (int number, const juce::File& folder, bool includeHidden)
    {
        {
            // Counted as the latest before the reader can take it: a read it takes is never
            // one it then drops as old.
            const juce::ScopedLock lock (requestLock);
            latest = number;
            pending = Request { number, folder, includeHidden };
        }

        if (! isThreadRunning())
            startThread();

        wake.signal();
    }

private:
    struct Request
    {
        int number;
        juce::File folder;
        bool includeHidden;
    };

    void run() override
    {
        while (! threadShouldExit())
        {
            wake.wait (-1);
            std::optional<Request> next;

            {
                const juce::ScopedLock lock (requestLock);
                next.swap (pending);
            }

            if (next.has_value())
                readFolder (*next);
        }
    }

    void readFolder (const Request& request)
    {
        std::vector<ListedEntry> entries;
        const auto flags = juce::File::findFilesAndDirectories | (request.includeHidden ? 0 : juce::File::ignoreHiddenFiles);

        for (const auto& entry : juce::RangedDirectoryIterator (request.folder, false, "*", flags))
        {
            if (threadShouldExit() || latest != request.number)
                return;

            const auto file = entry.getFile();

            if (entry.isDirectory() || filter == nullptr || filter->isFileSuitable (file))
                entries.push_back ({ file.getFileName(), entry.isDirectory(), entry.getFileSize(), entry.getModificationTime() });
        }

        std::sort (entries.begin(), entries.end(), [] (const ListedEntry& a, const ListedEntry& b)
        {
           #if JUCE_WINDOWS
            if (a.isFolder != b.isFolder)
                return a.isFolder;
           #endif

            return a.name.compareNatural (b.name) < 0;
        });

        if (! threadShouldExit() && latest == request.number && deliver != nullptr)
            deliver (request.number, std::move (entries));
    }

    const std::shared_ptr<const juce::FileFilter> filter;
    const Delivery deliver;
    juce::WaitableEvent wake;
    juce::CriticalSection requestLock;
    std::optional<Request> pending;
    std::atomic<int> latest { 0 };
};
} // namespace

/** The list of the folder shown: its entries as they were when it was last read whole. Its rows
    change only when a read of the folder ends; while the first read of a folder is under way it
    shows no rows and says that it is reading. A click on a row, or the keys moving to one, tells
    the entry's name; a selection made any other way tells nothing. */
class FileDialog::EntryList final : public juce::ListBox,
                                    private juce::ListBoxModel
{
public:
    /** looks: the framework's own list, whose colours the rows take. */
    EntryList (juce::DirectoryContentsDisplayComponent& looksToUse, std::shared_ptr<const juce::FileFilter> filter)
        : juce::ListBox ("Files", nullptr),
          looks (looksToUse),
          reader (std::move (filter), [safeThis = juce::Component::SafePointer<EntryList> (this)] (int number, std::vector<ListedEntry> read)
          {
              juce::MessageManager::callAsync ([safeThis, number, read = std::move (read)]() mutable
              {
                  if (safeThis != nullptr)
                      safeThis->take (number, std::move (read));
              });
          })
    {
        setModel (this);
        setOutlineThickness (1);
    }

    ~EntryList() override { setModel (nullptr); }

    /** The user clicked an entry or moved to it with the keys. */
    std::function<void (const juce::String&)> onEntryPicked;
    /** A double click on an entry (its name), or Return in the list (an empty name). */
    std::function<void (const juce::String&)> onEntryOpened;
    /** The rows now show the folder as read just now. */
    std::function<void()> onRowsReplaced;

    /** Reads the folder; the rows are replaced once it has been read whole. The rows of another
        folder are gone at once: they must not stand for entries of this one. */
    void read (const juce::File& folder, bool includeHidden)
    {
        if (folder != folderShown)
        {
            shown.clear();
            updateContent();
            getVerticalScrollBar().setCurrentRangeStart (0);
        }

        folderShown = folder;
        reading = true;
        reader.read (++readNumber, folder, includeHidden);
        repaint();
    }

    bool isReading() const noexcept { return reading; }

    juce::String nameAt (int row) const
    {
        return juce::isPositiveAndBelow (row, shown.size()) ? shown[static_cast<size_t> (row)].name : juce::String();
    }

    /** The row of the entry of that name selected, or none when no entry has that name. The
        list stays where it is. */
    void highlight (const juce::String& name)
    {
        for (size_t row = 0; name.isNotEmpty() && row < shown.size(); ++row)
        {
            if (shown[row].name == name)
            {
                if (getNumSelectedRows() != 1 || getSelectedRow() != static_cast<int> (row))
                    selectRow (static_cast<int> (row), true, true);

                return;
            }
        }

        if (getNumSelectedRows() > 0)
            deselectAllRows();
    }

    bool keyPressed (const juce::KeyPress& key) override
    {
        // Return takes the name in the file box, whether or not an entry has that name.
        if (key == juce::KeyPress (juce::KeyPress::returnKey))
        {
            tell (onEntryOpened, {});
            return true;
        }

        // Only a move of the keys themselves tells: the selection the list makes for itself
        // (a name found again after a read) leaves the file box as the user has it.
        const auto before = getSelectedRow();
        const juce::Component::SafePointer<EntryList> alive (this);
        const auto used = juce::ListBox::keyPressed (key);

        if (alive != nullptr && getSelectedRow() != before && getSelectedRow() >= 0)
            tell (onEntryPicked, nameAt (getSelectedRow()));

        return used;
    }

    void paintOverChildren (juce::Graphics& g) override
    {
        juce::ListBox::paintOverChildren (g);

        if (reading && shown.empty())
        {
            g.setColour (looksColour (juce::DirectoryContentsDisplayComponent::textColourId).withMultipliedAlpha (0.7f));
            g.setFont (LookDrawing::makeFont (15.0f, false));
            g.drawText ("Reading the folder" + ellipsis, getLocalBounds().reduced (8),
                        juce::Justification::centred, true);
        }
    }

private:
    void take (int number, std::vector<ListedEntry> read)
    {
        if (number != readNumber)
            return;

        shown = std::move (read);
        reading = false;
        updateContent();
        repaint();

        if (onRowsReplaced != nullptr)
            onRowsReplaced();
    }

    juce::Colour looksColour (int colourId) const
    {
        if (auto* component = dynamic_cast<juce::Component*> (&looks))
            return component->findColour (colourId);

        return findColour (colourId);
    }

    static void tell (const std::function<void (const juce::String&)>& callback, const juce::String& name)
    {
        if (callback != nullptr)
            callback (name);
    }

    int getNumRows() override { return static_cast<int> (shown.size()); }

    void paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool rowIsSelected) override
    {
        if (! juce::isPositiveAndBelow (row, shown.size()))
            return;

        const auto& entry = shown[static_cast<size_t> (row)];
        getLookAndFeel().drawFileBrowserRow (g, width, height, fileNamedIn (folderShown, entry.name), entry.name, nullptr,
                                             juce::File::descriptionOfSizeInBytes (entry.size),
                                             entry.modified.formatted ("%d %b '%y %H:%M"), entry.isFolder, rowIsSelected, row, looks);
    }

    void listBoxItemClicked (int row, const juce::MouseEvent&) override
    {
        if (juce::isPositiveAndBelow (row, shown.size()))
            tell (onEntryPicked, nameAt (row));
    }

    void listBoxItemDoubleClicked (int row, const juce::MouseEvent&) override
    {
        if (juce::isPositiveAndBelow (row, shown.size()))
            tell (onEntryOpened, nameAt (row));
    }

    juce::DirectoryContentsDisplayComponent& looks;
    juce::File folderShown;
    std::vector<ListedEntry> shown;
    bool reading = true;
    int readNumber = 0;
    FolderReader reader;

    JUCE_DECLARE_NON_COPYABLE (EntryList)
};

/** The framework's browser for its folder box, its file box and its button to the parent
    folder, with the dialog's own list in place of the framework's, which never reads a folder:
    the dialog's reader is the one that walks the folder shown. */
class FileDialog::Browser final : public juce::FileBrowserComponent
{
public:
    Browser (Mode mode, const juce::File& folder, std::shared_ptr<const juce::FileFilter> filter)
        : juce::FileBrowserComponent (browserFlags (mode), inNoFolder(), nullptr, nullptr),
          entries (*getDisplayComponent(), std::move (filter))
    {
        // The framework's list walks each folder it is given to its end on a thread of its own,
        // and again each time the program comes back to the front, before the dialog's reader
        // and besides it, for rows it never shows. Its thread is stopped before it is given a
        // folder (it was built in none, so that it found nothing to walk meanwhile).
        jassert (! inNoFolder().getParentDirectory().isDirectory());
        contents().getTimeSliceThread().stopThread (10000);

        // A name that starts with a dot is a name like any other here (".Dark.a6p").
        contents().setIgnoresHiddenFiles (false);
        setRoot (folder);
        setFileName ({});

        if (auto* own = ownList())
            own->setVisible (false);

        addAndMakeVisible (entries);
    }

    juce::DirectoryContentsList& contents() const { return getDisplayComponent()->directoryContentsList; }

    /** Reads the folder shown for the list, hidden entries too unless the user hid them. */
    void readFolder() { entries.read (getRoot(), ! contents().ignoresHiddenFiles()); }

    bool keyPressed (const juce::KeyPress& key) override
    {
        // The framework's key that shows or hides hidden entries.
        const auto hidingBefore = contents().ignoresHiddenFiles();
        const auto used = juce::FileBrowserComponent::keyPressed (key);

        if (contents().ignoresHiddenFiles() != hidingBefore)
            readFolder();

        return used;
    }

    void resized() override
    {
        juce::FileBrowserComponent::resized();

        if (auto* own = ownList())
            entries.setBounds (own->getBounds());
    }

    EntryList entries;

private:
    juce::Component* ownList() const { return dynamic_cast<juce::Component*> (getDisplayComponent()); }
};

/** What the dialog says about a text it did not take, beside its buttons: the whole sentence in
    one font, broken only after a space or a path separator, on up to two lines, the path it
    names shortened in its middle where the sentence would take more (layOutRefusal). */
class FileDialog::RefusalLine final : public juce::Component
{
public:
    RefusalLine() { setInterceptsMouseClicks (false, false); }

    /** The sentence, and the path in it that may be shortened; false when it says that already. */
    bool say (const juce::String& why, const juce::String& pathInWhy)
    {
        if (why == text && pathInWhy == path)
            return false;

        text = why;
        path = pathInWhy;
        layOut (getWidth(), true);
        return true;
    }

    const juce::String& getText() const noexcept { return text; }
    const juce::StringArray& getLines() const noexcept { return lines; }

    /** The height the sentence takes at a width, laid out for it. */
    int heightAt (int width)
    {
        layOut (width, false);
        return lines.size() * lineHeight();
    }

    void resized() override { layOut (getWidth(), false); }

    void paint (juce::Graphics& g) override
    {
        g.setColour (juce::Colour (0xffff9a7a));
        g.setFont (font);
        auto y = (getHeight() - lines.size() * lineHeight()) / 2;

        for (const auto& line : lines)
        {
            g.drawText (line.trimEnd(), 0, y, getWidth(), lineHeight(), juce::Justification::centredLeft, false);
            y += lineHeight();
        }
    }

private:
    int lineHeight() const { return juce::roundToInt (font.getHeight()) + 2; }

    /** Anew for another text, else only for another width. */
    void layOut (int width, bool textChanged)
    {
        if (! textChanged && width == laidOutWidth)
            return;

        laidOutWidth = width;
        lines = text.isEmpty() ? juce::StringArray() : layOutRefusal (text, path, font, static_cast<float> (width));
        repaint();
    }

    const juce::Font font { LookDrawing::makeFont (14.0f, false) };
    juce::String text, path;
    juce::StringArray lines;
    int laidOutWidth = -1;

    JUCE_DECLARE_NON_COPYABLE (RefusalLine)
};

class FileDialog::Content final : public juce::Component
{
public:
    Content (Mode mode, const juce::File& folder, const juce::String& pattern, const FilterMaker& makeFilter)
        : browser (mode, folder, makeFilter != nullptr ? std::shared_ptr<const juce::FileFilter> (makeFilter (pattern))
                                                       : std::make_shared<juce::WildcardFileFilter> (pattern, juce::String(), juce::String())),
          actionButton (browser.getActionVerb()),
          cancelButton ("Cancel")
    {
        addAndMakeVisible (browser);
        addAndMakeVisible (refusal);
        addAndMakeVisible (actionButton);
        addAndMakeVisible (cancelButton);

        // The browser's own file box and folder box: the one text editor and the one combo
        // box among its children.
        fileBox = childOfType<juce::TextEditor> (browser);
        folderBox = childOfType<juce::ComboBox> (browser);
        jassert (fileBox != nullptr && folderBox != nullptr);
    }

    /** The sentence said, laid out anew: it may take more height than before. */
    void say (const juce::String& why, const juce::String& path)
    {
        if (refusal.say (why, path))
            resized();
    }

    void resized() override
    {
        constexpr int buttonHeight = 26, margin = 16;
        auto area = getLocalBounds().reduced (4);

        actionButton.changeWidthToFitText (buttonHeight);
        actionButton.setSize (actionButton.getWidth() + margin, buttonHeight);
        cancelButton.changeWidthToFitText (buttonHeight);

        // Beside the buttons, below the file box: two lines, or what a window too narrow for
        // the sentence's words gives them.
        const auto textWidth = juce::jmax (0, area.getWidth() - 4 * margin - actionButton.getWidth() - cancelButton.getWidth());
        const auto textHeight = juce::jmax (buttonHeight + 12, refusal.heightAt (textWidth));
        auto bottom = area.removeFromBottom (textHeight + 8).reduced (margin, 0);
        browser.setBounds (area);

        auto buttons = bottom.withSizeKeepingCentre (bottom.getWidth(), buttonHeight);
        actionButton.setBounds (buttons.removeFromRight (actionButton.getWidth()));
        buttons.removeFromRight (margin);
        cancelButton.setBounds (buttons.removeFromRight (cancelButton.getWidth()));
        refusal.setBounds (bottom.withWidth (textWidth).withSizeKeepingCentre (textWidth, textHeight));
    }

    Browser browser;
    RefusalLine refusal;
    juce::TextButton actionButton, cancelButton;
    juce::TextEditor* fileBox = nullptr;
    juce::ComboBox* folderBox = nullptr;

    JUCE_DECLARE_NON_COPYABLE (Content)
};

FileDialog::FileDialog (Mode dialogMode, const juce::String& title, const juce::File& start, const juce::String& pattern,
                        Answer answerCallback, const FilterMaker& makeFilter)
    : juce::DialogWindow (title, juce::LookAndFeel::getDefaultLookAndFeel().findColour (juce::AlertWindow::backgroundColourId), true),
      mode (dialogMode),
      extension (extensionOfPattern (pattern)),
      onAnswer (std::move (answerCallback))
{
    const auto startsInFolder = start.isDirectory();
    auto owned = std::make_unique<Content> (mode, startsInFolder ? start : start.getParentDirectory(), pattern, makeFilter);
    content = owned.get();
    setContentOwned (owned.release(), false);
    setResizable (true, true);
    setResizeLimits (300, 300, 1200, 1000);

    auto& browser = content->browser;
    browser.addListener (this);

    auto& list = entries();
    list.onEntryPicked = [this] (const juce::String& name) { takeEntry (name); };
    list.onEntryOpened = [this] (const juce::String& name)
    {
        if (name.isNotEmpty())
            takeEntry (name);

        act();
    };
    // A folder read again may hold the entry named in the file box in another row.
    list.onRowsReplaced = [this] { entries().highlight (listedNameOf (getFileBox().getText())); };

    addMouseListener (&keysTracker, true);

    content->actionButton.onClick = [this] { act(); };
    content->cancelButton.onClick = [this] { closeButtonPressed(); };

    auto& box = getFileBox();

    if (! startsInFolder)
        box.setText (start.getFileName(), false);

    box.onReturnKey = [this] { act(); };
    // The file box would keep Escape to itself; everywhere else in the dialog it cancels.
    box.onEscapeKey = [this] { closeButtonPressed(); };

    auto& folderBox = getFolderBox();
    takeRootedFolderText = folderBox.onChange;
    folderBox.onChange = [this] { takeFolderText(); };

    refreshActionButton();
    browser.readFolder();
}

FileDialog::~FileDialog()
{
    auto& browser = content->browser;
    removeMouseListener (&keysTracker);
    browser.removeListener (this);
    entries().onEntryPicked = nullptr;
    entries().onEntryOpened = nullptr;
    entries().onRowsReplaced = nullptr;
    getFileBox().onReturnKey = nullptr;
    getFileBox().onEscapeKey = nullptr;
    getFolderBox().onChange = nullptr;

    if (isCurrentlyModal (false))
        exitModalState (0);
}

void FileDialog::show()
{
    auto width = 600, height = 500;

    if (const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
    {
        width = juce::jmin (width, display->userArea.getWidth() * 2 / 3);
        height = juce::jmin (height, display->userArea.getHeight() * 2 / 3);
    }

    centreAroundComponent (nullptr, width, height);
    setVisible (true);
    enterModalState (true, nullptr, false);
    getFileBox().grabKeyboardFocus();
}

juce::FileBrowserComponent& FileDialog::getBrowser() noexcept { return content->browser; }
juce::TextEditor& FileDialog::getFileBox() noexcept { return *content->fileBox; }
juce::ComboBox& FileDialog::getFolderBox() noexcept { return *content->folderBox; }
juce::ListBox& FileDialog::getList() noexcept { return entries(); }
juce::Button& FileDialog::getActionButton() noexcept { return content->actionButton; }
juce::Button& FileDialog::getCancelButton() noexcept { return content->cancelButton; }
FileDialog::EntryList& FileDialog::entries() noexcept { return content->browser.entries; }
bool FileDialog::isReadingFolder() const noexcept { return content->browser.entries.isReading(); }
juce::String FileDialog::getListedName (int row) const { return content->browser.entries.nameAt (row); }
juce::String FileDialog::getRefusal() const { return content->refusal.getText(); }
const juce::StringArray& FileDialog::getRefusalLines() const noexcept { return content->refusal.getLines(); }
juce::Component& FileDialog::getRefusalLine() noexcept { return content->refusal; }

void FileDialog::focusGained (FocusChangeType)
{
    // The window itself taking the keys, as it does when the window system focuses it (also
    // late, after the user has clicked into the list): they go back to the box or list the user
    // gave them to, at first to the file box.
    if (keysHolder != nullptr && keysHolder->isShowing() && isParentOf (keysHolder))
        keysHolder->grabKeyboardFocus();
    else
        getFileBox().grabKeyboardFocus();
}

void FileDialog::activeWindowStatusChanged()
{
    juce::DialogWindow::activeWindowStatusChanged();

    // Back in front after the program was behind another one: the folder may have changed
    // meanwhile. The first time in front, the dialog is reading it already.
    if (! isActiveWindow())
    {
        behindSinceInFront = hasBeenInFront;
        return;
    }

    if (behindSinceInFront)
        content->browser.readFolder();

    hasBeenInFront = true;
    behindSinceInFront = false;
}

void FileDialog::KeysTracker::mouseDown (const juce::MouseEvent&)
{
    // After the press has given the keys to what was pressed, or to what holds it.
    if (auto* focused = juce::Component::getCurrentlyFocusedComponent(); focused != nullptr && owner.isParentOf (focused))
        owner.keysHolder = focused;
}

void FileDialog::closeButtonPressed()
{
    answer ({}, {});
}

void FileDialog::act()
{
    const auto typed = getFileBox().getText();

    if (typed.trim().isEmpty())
        return;

    const auto target = whereTyped (typed);

    switch (target.kind)
    {
        case TypedTarget::Kind::folder:  openFolder (target.folder); break;
        case TypedTarget::Kind::file:    answer (target.folder, target.name); break;
        case TypedTarget::Kind::refused: refuse (target); break;
    }
}

TypedTarget FileDialog::whereTyped (const juce::String& typed)
{
    const auto& shown = getBrowser().getRoot();
    return mode == Mode::save ? whereTypedTextLeads (shown, typed, true) : whereTypedTextOpens (shown, typed, extension);
}

juce::String FileDialog::listedNameOf (const juce::String& typed)
{
    // The entry a name typed into the open dialog opens, also one it opens with the extension.
    if (mode == Mode::open && typed.isNotEmpty())
        if (const auto target = whereTyped (typed); target.kind == TypedTarget::Kind::file && target.folder == getBrowser().getRoot())
            return target.name;

    return typed;
}

void FileDialog::takeEntry (const juce::String& name)
{
    getFileBox().setText (name, false);
    selectionChanged();
}

void FileDialog::openFolder (const juce::File& folder)
{
    getBrowser().setRoot (folder);
    getFileBox().clear();
    selectionChanged();
}

void FileDialog::takeFolderText()
{
    auto& box = getFolderBox();
    const auto text = box.getText().trim().unquoted();

    // A place picked from the box's list, or a path from a root: the framework's way.
    if (box.getSelectedId() != 0 || hasPathRoot (text))
    {
        if (takeRootedFolderText != nullptr)
            takeRootedFolderText();

        return;
    }

    // Any other text is a folder inside the one shown; one that is not there changes nothing.
    const auto shown = getBrowser().getRoot();
    const auto target = whereTypedFolderLeads (shown, text);

    if (target.kind == TypedTarget::Kind::folder)
    {
        getBrowser().setRoot (target.folder);
        return;
    }

    box.setText (shown.getFullPathName(), juce::dontSendNotification);
    refuse (target);
}

void FileDialog::refuse (const TypedTarget& refused)
{
    fileBoxWhenRefused = getFileBox().getText();
    content->say (refused.why, refused.path);
}

void FileDialog::answer (const juce::File& folder, const juce::String& name)
{
    if (onAnswer == nullptr)
        return;

    // Once: the dialog may stay on screen until its owner lets it go.
    const auto callback = std::move (onAnswer);
    onAnswer = nullptr;
    exitModalState (0);
    setVisible (false);
    callback (folder, name);
}

void FileDialog::refreshActionButton()
{
    const auto typed = getFileBox().getText();
    getActionButton().setEnabled (typed.trim().isNotEmpty() && (mode == Mode::save || whereTyped (typed).kind != TypedTarget::Kind::refused));
}

void FileDialog::selectionChanged()
{
    const auto typed = getFileBox().getText();

    // What the dialog said was about the text it refused; the user has moved on from it.
    if (typed != fileBoxWhenRefused)
        content->say ({}, {});

    entries().highlight (listedNameOf (typed));
    refreshActionButton();
}

void FileDialog::browserRootChanged (const juce::File&)
{
    content->browser.readFolder();
    content->say ({}, {});
    fileBoxWhenRefused.clear();
    // The name in the file box may open something in this folder, or nothing.
    refreshActionButton();
}
