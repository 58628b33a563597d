// The one object through which screens reach the design system.
import { BottomNavigation, BottomNavigationSceneMap } from './containers/BottomNavigation';
import { Empty } from './containers/Empty';
import { GradientShimmer } from './containers/GradientShimmer';
import { MaskedView } from './containers/MaskedView';
import { SideBar } from './containers/SideBar';
import { Skeleton } from './containers/Skeleton';
import { TopTabBar } from './containers/TopTabBar';
import { Welcome } from './containers/Welcome';
import { CoverGrid } from './covers/CoverGrid';
import { CoverGridHeader } from './covers/CoverGridHeader';
import { CoverTile } from './covers/CoverTile';
import { GridView } from './covers/GridView';
import { FastImage } from './image/FastImage';
import { Button, HeaderTextButton } from './kit/Button';
import { useAutoLocked, useClickLock } from './kit/clickLock';
import { emptyHeaderButton, headerArrowDownButton, headerBackButton, headerCloseButton, headerMoreButton, placeholderHeaderButton } from './kit/headerButtons';
import { Hoverable } from './kit/Hoverable';
import { Icon } from './kit/icon';
import { IconButton } from './kit/IconButton';
import { MarkdownTextInput, MultilineTextInput, TempContentInput, TempMultilineText, TextInput } from './kit/inputs';
import { DashedLine, Divider, HorizontalGradient, InfoTitle, Space } from './kit/rules';
import { Slider } from './kit/Slider';
import { Switch } from './kit/Switch';
import { ToggleButton } from './kit/ToggleButton';
import { ContextMenuPressable } from './lists/ContextMenuPressable';
import { LargeList } from './lists/LargeList';
import { SortableList } from './lists/LazySortableList';
import { ListItem } from './lists/ListItem';
import { SectionRow } from './lists/SectionRow';
import { SheetHeaderCard } from './lists/SheetHeaderCard';
import { SortRow } from './lists/SortRow';
import { Carousel } from './pickers/Carousel';
import { Dropdown } from './pickers/Dropdown';
import { HorizontalPicker } from './pickers/HorizontalPicker';
import { Menu } from './pickers/Menu';
import { Wheely } from './pickers/Wheely';
import { ShareViewFooter } from './share/ShareViewFooter';
import { ShareViewShot } from './share/ShareViewShot';
import * as constants from './theme/constants';
import { Provider } from './theme/Provider';
import { getRuntimeTheme, setAppColorScheme, useAppColorScheme, useDesktopStyle, useDeviceStyle, useRootViewDimensions, useTheme, useThemeColors } from './theme/theme';
import { textStyles } from './textStyles';

export const UiKit = {
  ...constants,
  useTheme,
  useThemeColors,
  useRootViewDimensions,
  useDeviceStyle,
  useDesktopStyle,
  /** Plain reads of the current theme, for code outside a render; not a subscription. */
  get runtimeTheme() {
    return getRuntimeTheme();
  },
  useAppColorScheme,
  setAppColorScheme,
  textStyles,
  Provider,
  Hoverable,
  useClickLock,
  useAutoLocked,
  Button,
  IconButton,
  HeaderTextButton,
  headerBackButton,
  headerCloseButton,
  headerArrowDownButton,
  headerMoreButton,
  emptyHeaderButton,
  placeholderHeaderButton,
  Space,
  Divider,
  DashedLine,
  HorizontalGradient,
  InfoTitle,
  TextInput,
  MultilineTextInput,
  MarkdownTextInput,
  TempContentInput,
  TempMultilineText,
  Switch,
  Slider,
  ToggleButton,
  Icon,
  ShareViewShot,
  ShareViewFooter,
  Empty,
  Skeleton,
  GradientShimmer,
  Welcome,
  MaskedView,
  SideBar,
  TopTabBar,
  BottomNavigation,
  BottomNavigationSceneMap,
  Dropdown,
  Menu,
  Wheely,
  FastImage,
  GridView,
  CoverGrid,
  CoverTile,
  CoverGridHeader,
  LargeList,
  SortableList,
  SectionRow,
  SortRow,
  ContextMenuPressable,
  ListItem,
  SheetHeaderCard,
  HorizontalPicker,
  Carousel,
};
